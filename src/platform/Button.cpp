#include "platform/Button.h"

namespace engine {

bool Button::Press() {
    if (!canPress()) return false;
    if (press_gate_ && !press_gate_(*this)) return false;
    // Copy: a handler may change the listeners.
    auto handlers = on_click_;
    for (auto& h : handlers) h();
    return true;
}

}  // namespace engine
