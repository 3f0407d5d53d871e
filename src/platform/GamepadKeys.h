#pragma once

namespace engine {

// The names a game controller's buttons go by, beside the keyboard's: scenes bind them with
// KeyBindings and read them with Input::GetKeyDown. A and B are not here: they act as Return and
// Escape, and the d-pad and the left stick as Tab and Shift+Tab, so menus need no bindings of
// their own for a controller.
namespace gamepad_keys {
inline constexpr const char* kX = "Pad X";
inline constexpr const char* kY = "Pad Y";
inline constexpr const char* kStart = "Pad Start";
inline constexpr const char* kBack = "Pad Back";
inline constexpr const char* kLeftShoulder = "Pad LB";
inline constexpr const char* kRightShoulder = "Pad RB";
inline constexpr const char* kLeftTrigger = "Pad LT";
inline constexpr const char* kRightTrigger = "Pad RT";
}  // namespace gamepad_keys

}  // namespace engine
