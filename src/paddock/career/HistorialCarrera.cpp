/*
 * Records a race lap by lap for each car, deriving place and gap from the order in which laps are
 * reported. Reiniciar sets the number of cars first, and RegistrarVuelta must then be called in
 * the order cars cross the line. Reports for cars outside that number are ignored.
 */
#include "career/HistorialCarrera.h"

#include <cstddef>

namespace {
const std::vector<HistorialCarrera::Vuelta> kSinVueltas;
}

void HistorialCarrera::Reiniciar(int coches) {
    std::size_t n = coches > 0 ? static_cast<std::size_t>(coches) : 0;
    vueltas_.assign(n, {});
    paradas_.assign(n, 0);
    abandonos_.assign(n, false);
    cruces_.clear();
    tiempo_lider_.clear();
    lluvia_.clear();
}

void HistorialCarrera::RegistrarVuelta(int coche, float tiempo_carrera, TipoNeumatico neumaticos,
                                       int paradas_hechas) {
    if (coche < 0 || coche >= NumeroCoches()) return;
    auto c = static_cast<std::size_t>(coche);
    if (abandonos_[c]) return;
    std::vector<Vuelta>& lista = vueltas_[c];
    std::size_t k = lista.size();  // the lap just completed, 0-based
    // The first car to complete lap k opens its entry, and its time becomes the reference for the
    // gaps.
    if (k == cruces_.size()) {
        cruces_.push_back(0);
        tiempo_lider_.push_back(tiempo_carrera);
    }
    Vuelta v;
    v.vuelta = static_cast<int>(k) + 1;
    // Place is the count of crossings so far on this lap: the third car reported gets 3.
    v.posicion = ++cruces_[k];
    v.tiempo_carrera = tiempo_carrera;
    v.diferencia = tiempo_carrera - tiempo_lider_[k];
    v.neumaticos = neumaticos;
    // paradas_hechas is a running total, so a stop shows on the lap where it grew.
    v.boxes = paradas_hechas > paradas_[c];
    paradas_[c] = paradas_hechas;
    lista.push_back(v);
}

void HistorialCarrera::RegistrarAbandono(int coche) {
    if (coche < 0 || coche >= NumeroCoches()) return;
    auto c = static_cast<std::size_t>(coche);
    abandonos_[c] = true;
    // Marks the last completed lap; a car without laps is known only through abandonos_.
    if (!vueltas_[c].empty()) vueltas_[c].back().abandono = true;
}

void HistorialCarrera::MarcarLluvia() {
    // After three leader laps the index is 3, which Lluvia reads as lap 4.
    std::size_t vuelta = tiempo_lider_.size();  // 0-based index of the lap the leader is on
    if (lluvia_.size() <= vuelta) lluvia_.resize(vuelta + 1, false);
    lluvia_[vuelta] = true;
}

const std::vector<HistorialCarrera::Vuelta>& HistorialCarrera::VueltasCoche(int coche) const {
    if (coche < 0 || coche >= NumeroCoches()) return kSinVueltas;
    return vueltas_[static_cast<std::size_t>(coche)];
}

bool HistorialCarrera::Lluvia(int vuelta) const {
    return vuelta >= 1 && static_cast<std::size_t>(vuelta) <= lluvia_.size() &&
           lluvia_[static_cast<std::size_t>(vuelta - 1)];
}

bool HistorialCarrera::Abandonado(int coche) const {
    return coche >= 0 && coche < NumeroCoches() && abandonos_[static_cast<std::size_t>(coche)];
}
