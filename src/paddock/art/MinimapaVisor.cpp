#include "art/MinimapaVisor.h"

#include "platform/Camera.h"
#include "platform/Screen.h"

void MinimapaVisor::LateUpdate() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float s = 0.2f * w;
    cam->SetPixelRect(0.19f * w, h - 1.3f * s, s, s);
}
