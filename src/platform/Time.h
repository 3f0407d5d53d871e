#pragma once
#include "platform/Clock.h"

namespace engine {

// Short access to the running engine's clock for game code.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static std::uint64_t frameCount();
    static float drawnFrameSeconds();
};

}  // namespace engine
