#include "effects/MostrarFPS.h"

#include <cmath>
#include <string>

#include "platform/Time.h"

void MostrarFPS::Update() {
    float dt = engine::Time::deltaTime();
    timeleft -= dt;
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0.0f) return;
    Frames = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
    if (texto_fps) texto_fps->text = std::to_string(static_cast<int>(std::lround(Frames)));
}
