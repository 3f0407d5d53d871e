/*
 * Declares the component that turns a car's four figures into bar widths and labels. In each array
 * of four, one index stands for the same figure, so the bars, texts and multipliers must be filled
 * in the same order.
 */
#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// The four performance bars of the upgrades screen, gliding to their values, with the figures.
class BarrasEstadoCoche : public engine::Component {
public:
    std::array<engine::RectTransform*, 4> array_barras_prestaciones{};
    std::array<engine::RectTransform*, 4> array_barras_mejoras{};
    engine::RectTransform* fondo_barra_velocidad_maxima_coche = nullptr;
    std::array<engine::Text*, 4> array_texto_hud_numerico_barras_estado{};

    // Share of the remaining gap closed per second, applied frame by frame.
    float smooth = 2.0f;
    std::array<float, 4> array_multiplicadores_prestaciones{0.2f, 4.1f, 22.2f, 0.5f};
    std::array<float, 4> array_multiplicador_prestaciones_texto{1.0f, 0.05f, 0.05f, 0.5f};

    int coche_seleccionado = 0;
    // Width units per point, zero until Start has measured the background.
    float factor_conversion = 0.0f;
    float posicion_x_origen_barras = 0.0f;
    // Sums of two upgrade levels for each bar, not single levels.
    std::array<float, 4> array_mejora_prestacion{};
    bool escalar_barras = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void ReescalarBarras();
    void EstablecerHUDNumericoBarrasEstadoCoche();

private:
    void CalcularMejoras();
    void ColocarBarra(engine::RectTransform* barra, float ancho);
};
