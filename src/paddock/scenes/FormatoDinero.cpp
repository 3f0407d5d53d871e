#include "scenes/FormatoDinero.h"

std::string FormatoDinero::Miles(long long cantidad) {
    // Unsigned, so the most negative amount still has a magnitude.
    unsigned long long magnitud = cantidad < 0 ? 0ull - static_cast<unsigned long long>(cantidad)
                                               : static_cast<unsigned long long>(cantidad);
    std::string cifras = std::to_string(magnitud);
    std::string out;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) out += ',';
        out += cifras[i];
    }
    return cantidad < 0 ? "-" + out : out;
}
