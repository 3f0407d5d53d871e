/*
 * Sizes the selected car's performance and upgrade bars and writes their figures. ReescalarBarras
 * reads the upgrade levels, sets the bars to zero width and writes the texts at once; Update then
 * moves the bars towards their targets frame by frame. A bar's current width is the only record of
 * its progress, so setting it to zero restarts the glide. All bars share the scale and left edge
 * that Start measures from one background.
 */
#include "race_ui/BarrasEstadoCoche.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "platform/Time.h"
#include "race_ui/FormatoNumero.h"

void BarrasEstadoCoche::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    array_mejora_prestacion = {};
}

void BarrasEstadoCoche::Start() {
    if (fondo_barra_velocidad_maxima_coche) {
        // The background's width stands for 100 points: at 200 wide, one point is 2 units. With
        // its centre at 50, the left edge is 50 - 100 = -50.
        factor_conversion = fondo_barra_velocidad_maxima_coche->sizeDelta.x / 100.0f;
        posicion_x_origen_barras = fondo_barra_velocidad_maxima_coche->anchoredPosition.x -
                                   0.5f * fondo_barra_velocidad_maxima_coche->sizeDelta.x;
    }
    for (engine::RectTransform* barra : array_barras_prestaciones) ColocarBarra(barra, 0.0f);
    escalar_barras = true;
}

void BarrasEstadoCoche::OnEnable() {
    ReescalarBarras();
}

// Upgrade levels by category: 0 aerodynamics, 1 engine, 2 tyres, 3 suspension, 4 transmission.
void BarrasEstadoCoche::CalcularMejoras() {
    auto nivel = [this](int m) {
        return static_cast<float>(DatosCoches::GetNivelMejoraCoche(coche_seleccionado, m));
    };
    // Each bar adds the levels of two categories, so one upgrade can lengthen two bars. Level 2 in
    // category 0 and level 1 in category 4 give 3 for the first bar.
    array_mejora_prestacion = {nivel(0) + nivel(4), nivel(0) + nivel(1), nivel(2) + nivel(4),
                               nivel(2) + nivel(3)};
}

void BarrasEstadoCoche::ReescalarBarras() {
    escalar_barras = true;
    CalcularMejoras();
    for (engine::RectTransform* barra : array_barras_prestaciones) ColocarBarra(barra, 0.0f);
    for (engine::RectTransform* barra : array_barras_mejoras) ColocarBarra(barra, 0.0f);
    EstablecerHUDNumericoBarrasEstadoCoche();
}

void BarrasEstadoCoche::Update() {
    if (!escalar_barras) return;
    // With smooth at 2, a frame longer than half a second would give more than 1 and carry the bar
    // past its target; the clamp makes it land there instead.
    float k = std::clamp(smooth * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (std::size_t p = 0; p < 4; ++p) {
        float v = DatosCoches::ModificadoresParametrosCoche(static_cast<int>(p), coche_seleccionado);
        float objetivo = v * array_multiplicadores_prestaciones[p];
        if (engine::RectTransform* barra = array_barras_prestaciones[p]) {
            float ancho = barra->sizeDelta.x;
            // Closes the fraction k of the gap that is left, so the bar slows as it nears: towards
            // 100 with k at 0.04 it goes 0, 4, 7.84.
            ColocarBarra(barra, ancho + (objetivo * factor_conversion - ancho) * k);
        }
        if (engine::RectTransform* barra = array_barras_mejoras[p]) {
            float ancho = barra->sizeDelta.x;
            // Each summed level adds half a point to the performance target: a sum of 3 adds 1.5
            // points, or 3 units at 2 units a point.
            ColocarBarra(
                barra,
                ancho + (factor_conversion * (objetivo + 0.5f * array_mejora_prestacion[p]) - ancho) * k);
        }
    }
}

// Bars grow to the right from the background's left edge.
void BarrasEstadoCoche::ColocarBarra(engine::RectTransform* barra, float ancho) {
    if (!barra) return;
    barra->sizeDelta.x = ancho;
    // The position is the bar's centre, so it moves by half the width: origin -50 and width 80 put
    // it at -10.
    barra->anchoredPosition.x = posicion_x_origen_barras + ancho / 2.0f;
}

void BarrasEstadoCoche::EstablecerHUDNumericoBarrasEstadoCoche() {
    auto figura = [this](int p) { return DatosCoches::ModificadoresParametrosCoche(p, coche_seleccionado); };
    const auto& t = array_multiplicador_prestaciones_texto;
    const auto& s = array_mejora_prestacion;
    // Only the second figure falls with upgrades: a level sum of 4 at 0.05 takes off 0.2.
    const std::string textos[4] = {
        FormatoNumero::General(figura(0) + s[0] * t[0]) + " mph",
        FormatoNumero::General(figura(1) - s[1] * t[1]) + " seg",
        FormatoNumero::General(figura(2) + s[2] * t[2]) + " t",
        "+" + FormatoNumero::General(figura(3) + s[3] * t[3]) + "%",
    };
    for (std::size_t i = 0; i < 4; ++i)
        if (engine::Text* texto = array_texto_hud_numerico_barras_estado[i]) texto->text = textos[i];
}
