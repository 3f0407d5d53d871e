#pragma once
#include <array>
#include <string>

#include "platform/Component.h"

// Running time of the player's lap and its two text forms. The coarse form comes from a table
// built once, so the HUD formats nothing per frame.
class Cronometro : public engine::Component {
public:
    std::array<std::string, 501> array_tiempos;
    float start_time = 0.0f;
    float tiempo_crono = 0.0f;
    std::string text_time = "00:00";
    std::string text_time_exacto = "00:00:00";
    int minutos = 0;
    int segundos = 0;
    int fraccion = 0;

    void Awake() override;

    std::string TiempoCronoTexto();
    std::string TiempoCronoTextoExacto();
    static std::string FormatearTiempo(float t);
    float TiempoCronoNumerico() const { return tiempo_crono; }
    void IniciarCronometro();
    void CronometroUpdate();
};
