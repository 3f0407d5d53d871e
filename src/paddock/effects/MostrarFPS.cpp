#include "effects/MostrarFPS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Time.h"

void MostrarFPS::Update() {
    float dt = engine::Time::deltaTime();
    timeleft -= dt;
    // In a window a frame is a drawn picture, timed in real seconds (scaled like game time, so a
    // paused race holds the count); headless, every step is a frame.
    // Above 1 the scale adds steps, not game time to a step, so a headless step still counts once.
    float dibujado = engine::Time::drawnFrameSeconds();
    float escala = engine::Time::timeScale();
    float duracion = dibujado > 0.0f ? dibujado * escala : dt;
    float por_paso = dibujado > 0.0f ? escala : std::min(escala, 1.0f);
    if (duracion > 0.0f) accum += por_paso / duracion;
    ++frames;
    if (timeleft > 0.0f) return;
    Frames = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
    if (texto_fps) texto_fps->text = std::to_string(static_cast<int>(std::lround(Frames)));
}
