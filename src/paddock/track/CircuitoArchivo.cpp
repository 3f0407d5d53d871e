#include "track/CircuitoArchivo.h"

namespace {
int Indice(const std::vector<NodoCircuito>& nodos, const std::string& nombre) {
    for (std::size_t i = 0; i < nodos.size(); ++i)
        if (nodos[i].nombre == nombre) return static_cast<int>(i);
    return -1;
}
}  // namespace

int CircuitoArchivo::IndiceVuelta(const std::string& nombre_nodo) const {
    return Indice(vuelta, nombre_nodo);
}

int CircuitoArchivo::IndicePitlane(const std::string& nombre_nodo) const {
    return Indice(pitlane, nombre_nodo);
}

int CircuitoArchivo::IndiceEntradaPitlane() const {
    for (std::size_t i = 0; i < vuelta.size(); ++i)
        if (vuelta[i].es_punto_entrada_pitlane) return static_cast<int>(i);
    return -1;
}

std::string CircuitoArchivo::NombreParaMensajes() const {
    if (archivo.empty()) return nombre.empty() ? "circuit" : nombre;
    std::size_t slash = archivo.find_last_of('/');
    return slash == std::string::npos ? archivo : archivo.substr(slash + 1);
}
