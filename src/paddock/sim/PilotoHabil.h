#pragma once
#include <optional>
#include <vector>

#include "scenes/OrdenesPiloto.h"

namespace engine {
class Engine;
}  // namespace engine

class Coche;
class ControlCocheUsuario;
class GameLogic;

// The lanes and pit stops of a good player, pressed on the race's own buttons: it moves over to
// pass a slower car ahead when the lane beside is clear, leaves the recovery lane at once for a
// clear lane, and calls the stop on the last lap its tyres and fuel reach without losing speed
// (none when running worn to the flag costs less than the stop). It sees what the race screen
// shows: where the other cars are, their lanes and speeds.
class PilotoHabil {
public:
    // Another car as the player sees it: its lane, how far ahead of the player's car it is along
    // the player's heading (negative behind), its sideways place in lane terms, and its speed.
    struct CocheVisto {
        int carril = 1;
        int carril_ocupado = 1;  // the lane its body is in now (it may still be crossing over)
        float delante = 0.0f;
        float velocidad = 0.0f;
    };
    struct Trafico {
        int carril = 1;
        float velocidad_objetivo = 0.0f;  // the speed the player's car is aiming for
        std::vector<CocheVisto> coches;   // only the cars that can be touched or followed
    };
    // What the stop decision weighs, in seconds and condition points.
    struct Desgaste {
        float neumaticos = 100.0f;
        float neumaticos_por_segundo = 0.0f;
        float gasolina = 100.0f;
        float gasolina_por_segundo = 0.0f;
        bool motor_roto = false;
        float segundos_hasta_entrada = 0.0f;  // to the coming pit entry
        float segundos_por_vuelta = 0.0f;
        float segundos_restantes = 0.0f;  // to the flag
        float velocidad_objetivo = 70.0f;
        float coste_parada = 0.0f;  // what a stop adds to the race
    };

    // A car ahead in the lane within this distance holds the player's car back soon.
    static constexpr float kVistaDelante = 22.0f;
    // A lane is clear when no car is in it from this far behind to this far ahead.
    static constexpr float kHuecoDetras = 10.0f;
    static constexpr float kHuecoDelante = 18.0f;
    // A car this much slower than the player's aim is worth passing.
    static constexpr float kMargenVelocidad = 0.5f;
    // Below these the car loses speed (tyres 5, fuel 30).
    static constexpr float kNeumaticosGastados = 20.0f;
    static constexpr float kGasolinaVacia = 2.0f;

    // The lane to move to in order to pass, or nothing (no slower car ahead, or no clear lane).
    static std::optional<int> CarrilParaAdelantar(const Trafico& trafico);
    // The lane to take from the recovery lane: the clear racing lane nearest to it, or the nearest.
    static int CarrilDesdeRecuperacion(const Trafico& trafico, int carril_lado_pitlane);
    // Whether to stop at the coming pit entry.
    static bool PararEnLaProximaEntrada(const Desgaste& d);
    // Seconds of pace lost from `desde` seconds on to the flag without a stop.
    static float PerdidaSinParar(const Desgaste& d, float desde);

    // Called after every frame while the race runs.
    void Aplicar(engine::Engine& motor, GameLogic& game_logic, Coche& player, ControlCocheUsuario& control,
                 float ahora);

private:
    Trafico LeerTrafico(const GameLogic& game_logic, const Coche& player) const;
    Desgaste LeerDesgaste(const GameLogic& game_logic, const Coche& player, float ahora) const;
    void Adelantar(const Trafico& trafico, float ahora);
    void SalirDeRecuperacion(const GameLogic& game_logic, const Coche& player);
    void DecidirParada(const GameLogic& game_logic, const Coche& player, ControlCocheUsuario& control,
                       float ahora);
    void PulsarCarril(int carril);

    // Where the commands go (through OrdenesPiloto, so a replay keeps them).
    engine::Engine* motor_ = nullptr;

    // The last lane change, so the car settles in a lane before it moves again.
    float ultimo_cambio_ = -100.0f;
    // When the race started, to tell the pace before a lap has been completed.
    std::optional<float> inicio_;
};
