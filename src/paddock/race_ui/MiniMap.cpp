#include "race_ui/MiniMap.h"

#include "platform/Camera.h"
#include "platform/Screen.h"

void MiniMap::Start() {
    if (!camara) camara = GetComponent<engine::Camera>();
    if (!camara) return;
    EstablecerRectangulo(static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height()));
    camara->orthographic = true;
    camara->orthographicSize = 900.0f;
    camara->nearClipPlane = 0.2f;
    camara->farClipPlane = 500.0f;
    camara->cullingMask = engine::Camera::LayerBit(kLayerMinimapa);
}

// A square a fifth of the screen wide, its top edge 0.3 sides below the top of the screen.
void MiniMap::EstablecerRectangulo(float ancho, float alto) {
    if (!camara) return;
    float lado = 0.2f * ancho;
    camara->SetPixelRect(0.19f * ancho, alto - 1.3f * lado, lado, lado);
}
