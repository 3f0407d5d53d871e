#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace engine {

// A pressable control. Press() runs the handlers when the button is interactable and shown.
class Button : public Component {
public:
    bool interactable = true;

    void AddListener(std::function<void()> handler) { on_click_.push_back(std::move(handler)); }
    void RemoveAllListeners() { on_click_.clear(); }
    // Returns whether the press was taken.
    bool Press();
    bool canPress() const { return interactable && isActiveAndEnabled(); }
    // One function sees every press before it is taken and may refuse it (false): a replay keeps
    // the viewer's hands off the race, and records the player's presses. Empty: none.
    static void SetPressGate(std::function<bool(Button&)> gate) { press_gate_ = std::move(gate); }

private:
    std::vector<std::function<void()>> on_click_;
    static inline std::function<bool(Button&)> press_gate_;
};

}  // namespace engine
