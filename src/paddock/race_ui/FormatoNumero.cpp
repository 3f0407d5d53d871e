#include "race_ui/FormatoNumero.h"

#include <cmath>
#include <cstdio>

#include "texts/FormatoDecimal.h"

std::string FormatoNumero::General(double valor) {
    if (valor == 0.0) return "0";  // also -0
    return FormatoDecimal::Texto(valor);
}

std::string FormatoNumero::Fijo(double valor, int decimales) {
    double escala = std::pow(10.0, decimales);
    // A float handed in as double carries its binary tail (-0.05f is -0.0500000007); rounding
    // a shade of it away first keeps "a half away from zero" about the decimal value shown.
    double escalado = valor * escala;
    double redondeado = std::round(std::round(escalado * 1e6) / 1e6);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimales, redondeado / escala);
    return buffer;
}

std::string FormatoNumero::UnDecimalPar(double valor) {
    double escalado = std::round(valor * 10.0 * 1e6) / 1e6;
    return General(std::nearbyint(escalado) / 10.0);
}
