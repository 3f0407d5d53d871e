#pragma once
#include "platform/Component.h"

namespace engine {
class Camera;
}

// Places the minimap camera: a square in the upper part of the screen, orthographic, drawing the
// circuit layer.
class MiniMap : public engine::Component {
public:
    static constexpr int kLayerMinimapa = 9;

    engine::Camera* camara = nullptr;

    void Start() override;

    // Sets the camera's rectangle for a screen of that size (pixels, origin at the bottom left).
    void EstablecerRectangulo(float ancho, float alto);
};
