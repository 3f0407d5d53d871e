#pragma once
#include <cstdint>
#include <optional>

#include "career/TipoConduccion.h"
#include "career/TipoNeumatico.h"
#include "scenes/OrdenesPiloto.h"
#include "sim/PilotoHabil.h"

namespace engine {
class Engine;
}
class ClimaCarrera;
class Coche;
class ControlCocheUsuario;
class GameLogic;
class GUICarrera;
class MensajeCentralInformacion;
class MenuEstrategiaConduccion;
class MenuEstrategiaNeumaticos;

// Plays the player's part in a headless race. Both policies close every central panel and the
// tyre menu as soon as they open; the automatic one also calls for a stop on worn tyres (below 20,
// but not on the last lap), low fuel (below 10) or a failed engine, fits rain tyres on a wet track
// and otherwise the softest dry compound that reaches the flag in as few stops as the hardest
// would, and goes back to the lane it raced in when the car waits on the recovery lane. While the
// engine warning is lit it drives a gentler style than the one chosen for the race, through the
// style menu, and goes back to the chosen one once the warning clears. It follows a change of scene:
// the links of a race are dropped with it and looked up again in the next one. The skilled policy
// does all the automatic one does but choose lanes and stops, which it leaves to PilotoHabil.
class PoliticaPiloto {
public:
    explicit PoliticaPiloto(bool automatica, bool habil = false)
        : automatica_(automatica || habil), habil_(habil) {}

    // Called after every frame.
    void Aplicar(engine::Engine& engine);

    // The dry compound for `vueltas_restantes` laps of `segundos_por_vuelta`: the fewest stops the
    // hardest compound needs, on the softest compound that covers the distance in that many sets.
    // `desgaste_propio` is what the car adds to every compound's base wear rate.
    static TipoNeumatico NeumaticoSecoParaElResto(float vueltas_restantes, float segundos_por_vuelta,
                                                  float desgaste_propio, TipoConduccion conduccion);

private:
    bool Vincular(engine::Engine& engine);
    // Every command goes the one way a replay records.
    void Dar(OrdenesPiloto::Orden orden, int valor = 0);
    void CerrarPaneles();
    void AtenderMenuNeumaticos();
    void AtenderMenuConduccion();
    void CuidarMotor();
    TipoConduccion ConduccionDeseada() const;
    void PedirParadaSiHaceFalta();
    void ElegirCarrilTrasRecuperacion();
    int NeumaticoParaLaPista() const;
    // Laps of the player's car still to run, the one under way counted by what is left of it.
    float VueltasRestantes() const;

    bool automatica_;
    bool habil_;
    PilotoHabil piloto_habil_;
    bool vinculada_ = false;
    // The scene load the links below point into; another load leaves them dangling.
    std::uint64_t escena_vinculada_ = 0;
    engine::Engine* engine_ = nullptr;
    GameLogic* game_logic_ = nullptr;
    GUICarrera* gui_ = nullptr;
    Coche* player_ = nullptr;
    ControlCocheUsuario* control_ = nullptr;
    ClimaCarrera* clima_ = nullptr;
    MensajeCentralInformacion* central_ = nullptr;
    MenuEstrategiaNeumaticos* menu_neumaticos_ = nullptr;
    MenuEstrategiaConduccion* menu_conduccion_ = nullptr;
    // The style chosen for the run, found when the policy first binds to a race.
    std::optional<TipoConduccion> conduccion_elegida_;
    // The lane the car last raced in (it starts in the inner one), to go back to after the recovery
    // lane.
    int carril_propio_ = 2;
};
