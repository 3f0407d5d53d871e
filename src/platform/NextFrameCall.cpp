/*
 * Defers a callback through a small coroutine; taking `call` by value keeps it alive in the
 * coroutine's frame while it waits.
 */
#include "platform/NextFrameCall.h"

#include "platform/Engine.h"

namespace engine {
namespace {
Routine Later(std::function<void()> call) {
    co_await NextFrame{};
    call();
}
}  // namespace

void CallNextFrame(std::function<void()> call) {
    Engine& e = Engine::Get();
    e.routines().Start(Later(std::move(call)), nullptr, nullptr, e.clock().frameCount());
}

}  // namespace engine
