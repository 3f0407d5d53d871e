#pragma once
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/InformeCampeonato.h"
#include "sim/PoliticaGerente.h"

namespace engine {
class Engine;
}

// The team manager of a headless championship: between races it visits the scenes a player
// would (sponsors, car development, headquarters, drivers) and presses their buttons, one press a
// frame, as its policy row asks. It never writes the career itself: a purchase is whatever the
// scene's button did to the store, read back after the press, and a press the scene refused is
// not tried again until the next race.
class GerenteEquipo {
public:
    GerenteEquipo(PoliticaGerente politica, int coche) : politica_(std::move(politica)), coche_(coche) {}

    // At the main menu: presses the way to the next scene still to visit. False once every one was.
    bool ActuarMenuPrincipal(engine::Engine& engine);
    // In a scene it visits: one purchase, a panel on the way to one, or the way back. False in any
    // other scene.
    bool ActuarEscena(engine::Engine& engine, const std::string& escena);
    // After a race (`posicion` 1-based): every scene is to be visited again.
    void NuevaRonda(int posicion);
    // The purchases since the last call.
    std::vector<InformeCampeonato::Compra> TomarCompras();

private:
    bool ActuarPatrocinadores(engine::Engine& e);
    bool ActuarDesarrollo(engine::Engine& e);
    bool ActuarSede(engine::Engine& e);
    bool ActuarPilotos(engine::Engine& e);
    bool Contratar(engine::Engine& e, int candidato);
    bool Salir(engine::Engine& e, const std::string& escena, const std::vector<std::string>& botones);

    int ComponenteAReparar() const;
    int MejoraAComprar() const;
    int AreaSedeAComprar() const;
    int HabilidadAEntrenar() const;
    int PilotoAContratar() const;
    int OfertaPreferida(int slot) const;
    int ValorOferta(int slot, int patrocinador) const;
    // Money left at or above the reserve after paying `precio`.
    bool Cabe(int precio) const;

    // Presses `boton` and keeps what it changed as a purchase of `item`, `nivel` read before and
    // after. True when the button was there to press.
    bool Comprar(engine::Engine& e, const std::string& boton, const std::string& escena,
                 const std::string& item, const std::function<int()>& nivel);
    bool Rechazada(const std::string& item) const { return rechazadas_.count(item) > 0; }

    PoliticaGerente politica_;
    int coche_;
    int ultima_posicion_ = 20;
    std::set<std::string> visitadas_;
    std::set<std::string> rechazadas_;
    std::vector<InformeCampeonato::Compra> compras_;
};
