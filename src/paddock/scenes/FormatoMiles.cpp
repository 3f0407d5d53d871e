#include "scenes/FormatoMiles.h"

std::string FormatoMiles::Texto(long long valor) {
    // Works on the magnitude as unsigned, so the lowest value has a magnitude too.
    unsigned long long magnitud = valor < 0 ? 0ull - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor);
    std::string cifras = std::to_string(magnitud);
    std::string texto;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += ',';
        texto += cifras[i];
    }
    return valor < 0 ? "-" + texto : texto;
}
