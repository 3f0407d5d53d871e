#include "effects/AspectRatioCamara.h"

#include "platform/Camera.h"
#include "platform/Screen.h"

void AspectRatioCamara::Awake() {
    auto* camara = GetComponent<engine::Camera>();
    int alto = engine::Screen::height();
    if (!camara || alto == 0) return;
    float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(alto) * 0.5f;
    if (a < 1.0f)
        camara->rect = {0.0f, (1.0f - a) / 2.0f, 1.0f, a};
    else
        camara->rect = {(1.0f - 1.0f / a) / 2.0f, 0.0f, 1.0f / a, 1.0f};
}
