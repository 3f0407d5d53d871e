/*
 * Measures the time since start_time and formats it either coarsely, from the table Awake fills,
 * or to hundredths by calculation. GameLogic also writes start_time and tiempo_crono directly, so
 * neither has to come from this class's own methods.
 */
#include "race/Cronometro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Time.h"

namespace {
std::string DosCifras(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

void Cronometro::Awake() {
    // Fills indices 0 to 299, one per whole second: 1:15 lands at 1 * 60 + 15 = 75. Later entries
    // stay empty.
    for (int m = 0; m < 5; ++m)
        for (int s = 0; s < 60; ++s)
            array_tiempos[static_cast<std::size_t>(m) * 60 + static_cast<std::size_t>(s)] =
                "0" + std::to_string(m) + ":" + DosCifras(s);
}

std::string Cronometro::TiempoCronoTexto() {
    // Times from 300 s up must be caught before the lookup, which has text only up to 299;
    // negative times are raised to index 0.
    if (tiempo_crono >= 300.0f)
        text_time = "> 05:00";
    else
        text_time = array_tiempos[static_cast<std::size_t>(std::max(0.0f, std::floor(tiempo_crono)))];
    return text_time;
}

std::string Cronometro::TiempoCronoTextoExacto() {
    text_time_exacto = FormatearTiempo(tiempo_crono);
    if (tiempo_crono <= 0.0f) {
        minutos = segundos = fraccion = 0;
    } else {
        int w = static_cast<int>(tiempo_crono);
        minutos = w / 60;
        segundos = w % 60;
        fraccion = static_cast<int>(tiempo_crono * 100.0f) % 100;
    }
    return text_time_exacto;
}

std::string Cronometro::FormatearTiempo(float t) {
    int minutos = 0, segundos = 0, fraccion = 0;
    // Zero or negative times keep the zeros; 75.5 s gives 1, 15 and 7550 % 100 = 50, so
    // "01:15,50".
    if (t > 0.0f) {
        // Truncated, never rounded up: 59.999 s is still 00:59,99.
        long long w = static_cast<long long>(t);
        minutos = static_cast<int>(w / 60);
        segundos = static_cast<int>(w % 60);
        fraccion = static_cast<int>(static_cast<long long>(t * 100.0f) % 100);
    }
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d:%02d,%02d", minutos, segundos, fraccion);
    return texto;
}

void Cronometro::IniciarCronometro() {
    start_time = engine::Time::time();
}

void Cronometro::CronometroUpdate() {
    tiempo_crono = engine::Time::time() - start_time;
}
