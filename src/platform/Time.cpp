#include "platform/Time.h"

#include "platform/Engine.h"

namespace engine {

float Time::time() {
    return Engine::Get().clock().time();
}
float Time::deltaTime() {
    return Engine::Get().clock().deltaTime();
}
float Time::unscaledTime() {
    return Engine::Get().clock().unscaledTime();
}
float Time::unscaledDeltaTime() {
    return Engine::Get().clock().unscaledDeltaTime();
}
float Time::timeScale() {
    return Engine::Get().clock().timeScale();
}
void Time::SetTimeScale(float s) {
    Engine::Get().clock().SetTimeScale(s);
}
std::uint64_t Time::frameCount() {
    return Engine::Get().clock().frameCount();
}
float Time::drawnFrameSeconds() {
    return Engine::Get().clock().drawnFrameSeconds();
}

}  // namespace engine
