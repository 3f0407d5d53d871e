#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>

union SDL_Event;

namespace engine::sdl {

class UiInput;

// Game controllers through SDL's game controller API, fed into the same path as the keyboard: the
// d-pad and the left stick move the focus between buttons (as Tab and Shift+Tab), A presses (Return),
// B goes back (Escape), and the other buttons arrive as the keys named in GamepadKeys.h. Controllers
// are opened as they are plugged in and closed as they go; the stick and the triggers count as
// pressed past half way and as released again below a quarter, so a resting stick does not chatter.
class GamepadInput {
public:
    explicit GamepadInput(UiInput& ui) : ui_(ui) {}
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Starts SDL's controller subsystem; false (and nothing else changes) when it cannot start.
    bool Open();
    // Takes a controller event; false for any other event.
    bool HandleEvent(const SDL_Event& e);
    int connected() const { return static_cast<int>(controllers_.size()); }

private:
    // The key a button acts as, and whether it moves the focus backwards.
    struct Action {
        std::string key;
        bool backwards = false;
    };
    static Action ButtonAction(int button);
    void Added(int device_index);
    void Removed(std::int32_t instance_id);
    void Button(int button, bool down);
    void Axis(int axis, int value);
    // Raises or drops one of the directions or triggers an axis stands for.
    void AxisAs(int slot, bool beyond, bool back_within, const Action& action);
    void Press(const Action& action);
    void Release(const Action& action);

    UiInput& ui_;
    bool opened_ = false;
    std::set<std::int32_t> controllers_;  // the open controllers' instance ids
    // Which axis directions are held: stick left, right, up, down, left trigger, right trigger.
    std::array<bool, 6> axis_held_{};
};

}  // namespace engine::sdl
