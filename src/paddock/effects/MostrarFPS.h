#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Shows the frame rate, averaged over each half second.
class MostrarFPS : public engine::Component {
public:
    engine::Text* texto_fps = nullptr;
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.5f;
    float Frames = 0.0f;

    void Start() override { timeleft = updateInterval; }
    void Update() override;
};
