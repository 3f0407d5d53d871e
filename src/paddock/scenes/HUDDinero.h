#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Text.h"

// The money counter of the menus: red while in debt; after a purchase or a payment the figure
// shrinks from three times its size and rings the till when it is back.
class HUDDinero : public engine::Component {
public:
    engine::Text* guitext_dinero = nullptr;
    engine::Color color_numeros_rojos = engine::Color::FromRgb(230, 40, 40);
    engine::Color color_normal = engine::Color::White();
    float smooth = 120.0f;  // font-size points per second while shrinking

    void Start() override;
    void Update() override;

    // `b`: animate (after a purchase or a payment); false for a silent refresh.
    void ActualizarHUDDinero(bool b);
    bool animando() const { return animando_; }
    int tamanoFinal() const { return tamano_final_; }

private:
    void Refrescar();

    int tamano_final_ = 0;
    float tamano_actual_ = 0;
    bool animando_ = false;
};
