/*
 * Closing and destruction both go through Finish, which empties onGone before calling it, so a
 * second pass, even from inside the callback, finds nothing left to run.
 */
#include "platform/OverlayPanel.h"

#include <utility>

#include "platform/Engine.h"

namespace engine {

void OverlayPanel::Start() {
    if (closeAfter > 0) StartRoutine(CloseLater());
}

void OverlayPanel::OnDestroy() {
    Finish();
}

void OverlayPanel::Close() {
    Finish();
    gameObject().engine().Destroy(&gameObject());
}

Routine OverlayPanel::CloseLater() {
    co_await WaitSeconds{closeAfter};
    Close();
}

void OverlayPanel::Finish() {
    if (auto gone = std::exchange(onGone, nullptr)) gone();
}

}  // namespace engine
