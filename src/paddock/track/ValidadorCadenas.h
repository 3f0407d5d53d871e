#pragma once
#include <map>
#include <string>

#include "track/CircuitoArchivo.h"
#include "track/ListaProblemas.h"

// The chain rules of a circuit: the scene number, names, links, flags and the pit lane.
class ValidadorCadenas {
public:
    ValidadorCadenas(const CircuitoArchivo& c, ListaProblemas& problemas) : c_(c), p_(problemas) {}
    void Comprobar();

private:
    void Escena();
    void Nombres();
    void NombresUnicos();
    void VueltaCerrada();
    void Sucesores();
    void BanderasVuelta();
    void Pitlane();
    void Paradas(const std::vector<int>& cadena);
    void LongitudPitlane(int entrada, std::size_t nodos_pit);
    // The successor a car actually takes: the pit exit always leads to "Waypoint_31".
    std::string SucesorEfectivo(const NodoCircuito& n) const;
    const NodoCircuito* Buscar(const std::string& nombre) const;

    const CircuitoArchivo& c_;
    ListaProblemas& p_;
};
