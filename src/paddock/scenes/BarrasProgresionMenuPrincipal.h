#pragma once
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// Two bars on the main menu growing from the left edge of their background: how far the selected
// car has been developed (96 upgrade levels) and the headquarters (64 levels).
class BarrasProgresionMenuPrincipal : public engine::Component {
public:
    engine::RectTransform* fondo_barra = nullptr;
    engine::RectTransform* barra_progresion_coche = nullptr;
    engine::RectTransform* barra_progresion_infraestructura = nullptr;
    engine::Text* guitext_porcentaje_coche = nullptr;
    engine::Text* guitext_porcentaje_infraestructura = nullptr;

    void Start() override;
    void Update() override;

    float porcentajeCoche() const { return porcentaje_coche_; }
    float porcentajeInfraestructura() const { return porcentaje_infraestructura_; }

private:
    void Crecer(engine::RectTransform* barra, float porcentaje, float paso) const;

    float porcentaje_coche_ = 0;
    float porcentaje_infraestructura_ = 0;
    float factor_conversion_ = 0;
    float origen_ = 0;
};
