#include "scenes/BarrasProgresionMenuPrincipal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"

namespace {
float SumaMejorasDesbloqueadas(int c) {
    long long suma = static_cast<long long>(DatosCoches::GetMejorasMotorDesbloqueadas(c)) +
                     DatosCoches::GetMejorasTransmisionDesbloqueadas(c) +
                     DatosCoches::GetMejorasNeumaticosDesbloqueadas(c) +
                     DatosCoches::GetMejorasSuspensionDesbloqueadas(c) +
                     DatosCoches::GetMejorasAerodinamicaDesbloqueadas(c) +
                     DatosCoches::GetMejorasGasolinaDesbloqueadas(c) +
                     DatosCoches::GetMejorasEscapeDesbloqueadas(c) +
                     DatosCoches::GetMejorasFrenosDesbloqueadas(c);
    return static_cast<float>(suma);
}

void Porcentaje(engine::Text* texto, float porcentaje) {
    if (texto) texto->text = std::to_string(static_cast<long long>(std::floor(porcentaje))) + "%";
}
}  // namespace

void BarrasProgresionMenuPrincipal::Start() {
    int c = DatosCoches::GetCocheSeleccionado();
    porcentaje_coche_ = SumaMejorasDesbloqueadas(c) / 96.0f * 100.0f;
    porcentaje_infraestructura_ =
        static_cast<float>(DatosGenerales::GetNivelDesarrolloEquipo()) * 0.015625f * 100.0f;
    Porcentaje(guitext_porcentaje_coche, porcentaje_coche_);
    Porcentaje(guitext_porcentaje_infraestructura, porcentaje_infraestructura_);
    if (!fondo_barra) return;
    factor_conversion_ = fondo_barra->sizeDelta.x / 100.0f;
    origen_ = fondo_barra->anchoredPosition.x - fondo_barra->sizeDelta.x / 2.0f;
    for (engine::RectTransform* barra : {barra_progresion_coche, barra_progresion_infraestructura})
        if (barra) {
            barra->sizeDelta.x = 0;
            barra->anchoredPosition.x = origen_;
        }
}

void BarrasProgresionMenuPrincipal::Update() {
    if (!fondo_barra) return;
    float paso = std::clamp(2.0f * engine::Engine::Get().clock().deltaTime(), 0.0f, 1.0f);
    Crecer(barra_progresion_coche, porcentaje_coche_, paso);
    Crecer(barra_progresion_infraestructura, porcentaje_infraestructura_, paso);
}

void BarrasProgresionMenuPrincipal::Crecer(engine::RectTransform* barra, float porcentaje, float paso) const {
    if (!barra) return;
    // A hand-edited store may hold more (or fewer) levels than exist: the text says so, the bar
    // stays inside its background.
    float objetivo = std::clamp(porcentaje, 0.0f, 100.0f) * factor_conversion_;
    barra->sizeDelta.x += (objetivo - barra->sizeDelta.x) * paso;
    barra->anchoredPosition.x = origen_ + barra->sizeDelta.x / 2.0f;
}
