#pragma once
#include <set>
#include <string>

namespace engine {

// The pointer and keyboard as game rules see them. The window driver feeds events; "down" and "up"
// flags stay set until the end of the next simulation step, so no press falls between two frames.
// Keys are named as the keyboard labels them ("A", "1", "Escape", "Return", "Space").
class Input {
public:
    // Pointer position in screen pixels, origin at the bottom left.
    static float pointerX() { return pointer_x_; }
    static float pointerY() { return pointer_y_; }
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressed_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && released_; }
    static bool GetKey(const std::string& key) { return keys_held_.contains(key); }
    static bool GetKeyDown(const std::string& key) { return keys_down_.contains(key); }

    // --- for drivers and tests
    static void SetPointer(float x, float y) {
        pointer_x_ = x;
        pointer_y_ = y;
    }
    static void PointerDown() {
        held_ = true;
        pressed_ = true;
    }
    static void PointerUp() {
        held_ = false;
        released_ = true;
    }
    static void KeyDown(const std::string& key) {
        keys_held_.insert(key);
        keys_down_.insert(key);
    }
    static void KeyUp(const std::string& key) { keys_held_.erase(key); }
    // Forgets a key as if it had never been pressed (a replay keeps the viewer's own out).
    static void Release(const std::string& key) {
        keys_held_.erase(key);
        keys_down_.erase(key);
    }
    // Called after each simulation step.
    static void EndStep() {
        pressed_ = released_ = false;
        keys_down_.clear();
    }
    static void Reset() {
        EndStep();
        held_ = false;
        keys_held_.clear();
    }

private:
    static inline float pointer_x_ = 0, pointer_y_ = 0;
    static inline bool held_ = false, pressed_ = false, released_ = false;
    static inline std::set<std::string> keys_held_, keys_down_;
};

}  // namespace engine
