#pragma once
#include "platform/Component.h"

// Places the minimap camera: a square in the upper part of the screen, orthographic, drawing the
// circuit layer.
class MiniMap : public engine::Component {
public:
    static constexpr int kLayerMinimapa = 9;

    engine::GameObject* camara = nullptr;
    // Screen size used for the rectangle (the reference frame until a window says otherwise).
    float ancho_pantalla = 1920.0f;
    float alto_pantalla = 1080.0f;

    // The camera's settings, in screen pixels with the origin at the bottom left.
    float rect_x = 0.0f;
    float rect_y = 0.0f;
    float rect_ancho = 0.0f;
    float rect_alto = 0.0f;
    bool ortografica = true;
    float tamano_ortografico = 900.0f;
    float plano_cercano = 0.2f;
    float plano_lejano = 500.0f;
    int capa_dibujada = kLayerMinimapa;

    void Start() override;

    void CalcularRectangulo(float ancho, float alto);
};
