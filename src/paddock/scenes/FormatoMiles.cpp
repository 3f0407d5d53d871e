#include "scenes/FormatoMiles.h"

#include <cstdint>

std::string FormatoMiles::Formatear(int valor) {
    // Wide, so the most negative int has a positive counterpart.
    std::int64_t v = valor;
    bool negativo = v < 0;
    std::string cifras = std::to_string(negativo ? -v : v);
    std::string texto;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += ',';
        texto += cifras[i];
    }
    return negativo ? "-" + texto : texto;
}
