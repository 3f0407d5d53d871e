#include "platform/Button.h"

namespace engine {

bool Button::Press() {
    if (!canPress()) return false;
    // Copy: a handler may change the listeners.
    auto handlers = on_click_;
    for (auto& h : handlers) h();
    return true;
}

}  // namespace engine
