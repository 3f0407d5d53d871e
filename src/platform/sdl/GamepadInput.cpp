/*
 * Turns controller events into named key presses, so the interface and the game can treat a
 * controller like a keyboard. HandleEvent sorts the events: device events keep the set of open
 * instance ids up to date, buttons are looked up in ButtonAction, and axis values become held or
 * released slots in AxisAs. Buttons and axes then meet in Press and Release. Open has to succeed
 * first, because Added ignores devices until then.
 */
#include "platform/sdl/GamepadInput.h"

#include <SDL2/SDL.h>

#include "platform/GamepadKeys.h"
#include "platform/Input.h"
#include "platform/sdl/LeakCheckPause.h"
#include "platform/sdl/UiInput.h"

namespace engine::sdl {
namespace {
constexpr int kPressedBeyond = 16384;  // half way along an axis
constexpr int kReleasedWithin = 8192;  // a quarter of the way
// These values index axis_held_, which has six elements, so a new slot needs a larger array; at()
// in AxisAs throws if the two disagree.
enum AxisSlot { kStickLeft, kStickRight, kStickUp, kStickDown, kTriggerLeft, kTriggerRight };
}  // namespace

GamepadInput::~GamepadInput() {
    LeakCheckPause system_allocations;
    // The controllers are closed before the subsystem quits, since finding one by its instance id
    // needs the subsystem running.
    for (std::int32_t id : controllers_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    if (opened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Open() {
    LeakCheckPause system_allocations;
    // Controllers already plugged in arrive as "added" events once the subsystem is up.
    opened_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return opened_;
}

bool GamepadInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event `which` is a device index, in a removed event it is an instance
            // id, so the two handlers take different numbers.
            Added(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Axis(e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

void GamepadInput::Added(int device_index) {
    if (!opened_ || !SDL_IsGameController(device_index)) return;
    LeakCheckPause system_allocations;
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening one twice only counts it twice in SDL: give the second count back.
    if (!controllers_.insert(id).second) SDL_GameControllerClose(controller);
}

void GamepadInput::Removed(std::int32_t instance_id) {
    // An id that is not in the set was never opened here or is already closed, so each close
    // answers one open.
    if (controllers_.erase(instance_id) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance_id));
}

// The focus moves along a single line, so up and left both step back, down and right both step
// forward. A button without a meaning gives an empty key, which Button drops.
GamepadInput::Action GamepadInput::ButtonAction(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return {"Return"};
        case SDL_CONTROLLER_BUTTON_B:
            return {"Escape"};
        case SDL_CONTROLLER_BUTTON_X:
            return {gamepad_keys::kX};
        case SDL_CONTROLLER_BUTTON_Y:
            return {gamepad_keys::kY};
        case SDL_CONTROLLER_BUTTON_START:
            return {gamepad_keys::kStart};
        case SDL_CONTROLLER_BUTTON_BACK:
            return {gamepad_keys::kBack};
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return {gamepad_keys::kLeftShoulder};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return {gamepad_keys::kRightShoulder};
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {"Tab", true};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {"Tab", false};
        default:
            return {};
    }
}

void GamepadInput::Button(int button, bool down) {
    Action action = ButtonAction(button);
    if (action.key.empty()) return;
    down ? Press(action) : Release(action);
}

void GamepadInput::Axis(int axis, int value) {
    auto direction = [&](AxisSlot negative, AxisSlot positive) {
        // The negative side mirrors the limits: -20000 presses, -10000 changes nothing, -8000
        // releases.
        AxisAs(negative, value<-kPressedBeyond, value> - kReleasedWithin, {"Tab", true});
        AxisAs(positive, value > kPressedBeyond, value < kReleasedWithin, {"Tab", false});
    };
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) direction(kStickLeft, kStickRight);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) direction(kStickUp, kStickDown);  // SDL's y grows downwards
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        AxisAs(kTriggerLeft, value > kPressedBeyond, value < kReleasedWithin, {gamepad_keys::kLeftTrigger});
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        AxisAs(kTriggerRight, value > kPressedBeyond, value < kReleasedWithin, {gamepad_keys::kRightTrigger});
}

// Acts on changes only, so a stream of motion events from a stick held out gives one press. A
// value of 20000 presses, falling to 10000 leaves the slot held, and 8000 releases it.
void GamepadInput::AxisAs(int slot, bool beyond, bool back_within, const Action& action) {
    bool& held = axis_held_.at(static_cast<std::size_t>(slot));
    if (!held && beyond) {
        held = true;
        Press(action);
    } else if (held && back_within) {
        held = false;
        Release(action);
    }
}

// A key the interface takes while no field has the focus still reaches the game. The focus is
// looked at after KeyDown, so it is the focus the key itself left behind.
void GamepadInput::Press(const Action& action) {
    // As a key press: the interface first, then the game's key state unless a field is being typed in.
    if (ui_.KeyDown(action.key, action.backwards, false) && ui_.focusedField()) return;
    Input::KeyDown(action.key);
}

// The interface is not told; the game's key is let go even if its press stopped at a text field.
void GamepadInput::Release(const Action& action) {
    Input::KeyUp(action.key);
}

}  // namespace engine::sdl
