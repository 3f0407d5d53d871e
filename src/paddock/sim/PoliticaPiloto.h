#pragma once
#include <cstdint>

namespace engine {
class Engine;
}
class ClimaCarrera;
class Coche;
class ControlCocheUsuario;
class GameLogic;
class GUICarrera;
class MensajeCentralInformacion;
class MenuEstrategiaNeumaticos;

// Plays the player's part in a headless race. Both policies close every central panel and the
// tyre menu as soon as they open; the automatic one also calls for a stop on worn tyres (below 20),
// low fuel (below 10) or a failed engine, fits rain tyres on a wet track and a dry compound
// otherwise, and picks the centre lane when the car waits on the recovery lane. It follows a change of
// scene: the links of a race are dropped with it and looked up again in the next one.
class PoliticaPiloto {
public:
    explicit PoliticaPiloto(bool automatica) : automatica_(automatica) {}

    // Called after every frame.
    void Aplicar(engine::Engine& engine);

private:
    bool Vincular(engine::Engine& engine);
    void CerrarPaneles();
    void AtenderMenuNeumaticos();
    void PedirParadaSiHaceFalta();
    void ElegirCarrilTrasRecuperacion();
    int NeumaticoParaLaPista() const;

    bool automatica_;
    bool vinculada_ = false;
    // The scene load the links below point into; another load leaves them dangling.
    std::uint64_t escena_vinculada_ = 0;
    GameLogic* game_logic_ = nullptr;
    GUICarrera* gui_ = nullptr;
    Coche* player_ = nullptr;
    ControlCocheUsuario* control_ = nullptr;
    ClimaCarrera* clima_ = nullptr;
    MensajeCentralInformacion* central_ = nullptr;
    MenuEstrategiaNeumaticos* menu_neumaticos_ = nullptr;
};
