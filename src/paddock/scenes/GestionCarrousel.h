#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

// Panels side by side that slide a page at a time, with page dots and previous/next buttons.
class GestionCarrousel : public engine::Component {
public:
    std::vector<engine::GameObject*> array_paneles;
    std::vector<engine::Image*> array_indicadores_carrousel;
    engine::Color color_activado = engine::Color::White();
    engine::Color color_desactivado = engine::Color::FromRgb(120, 126, 140);
    float smooth_desplazamiento_panales = 8.0f;
    engine::GameObject* boton_derecha = nullptr;
    engine::GameObject* boton_izquierda = nullptr;

    void Start() override;
    void Update() override;

    // 1: next page; anything else: previous page.
    void BotonDesplazamiento(int indice);
    int pagina() const { return pagina_; }

private:
    void MarcarPagina();

    std::vector<float> posiciones_x_;
    int pagina_ = 0;
};
