#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/Evento.h"
#include "platform/Component.h"

class AjustesCoche;
class ClimaCarrera;
class Coche;
class Cronometro;
class GestionadorSalida;
class HistorialCarrera;
class InstanciadorPlayers;
class Neumaticos;

// The race controller: counts and times the player's laps, ranks the field, estimates the gaps and
// settles the result when the race or training run ends.
class GameLogic : public engine::Component {
public:
    static constexpr int kNumeroCoches = 20;

    int coche_seleccionado = 0;
    std::array<Coche*, kNumeroCoches> array_scripts_coches_carrera{};
    std::array<engine::GameObject*, kNumeroCoches> array_coches_carrera{};
    std::array<bool, kNumeroCoches> array_coches_posicionados{};
    std::vector<float> array_distancias_recorridas_players;
    // Both refer to array_distancias_recorridas_players while it is sorted and read; no copy is made.
    std::vector<float>* array_auxiliar_posiciones = nullptr;
    std::vector<float>* array_auxiliar_diferencias_tiempos = nullptr;
    std::vector<float> array_diferencias_tiempos_coches;
    engine::GameObject* Waypoints = nullptr;
    std::vector<engine::GameObject*> array_waypoints;
    int numero_posicionadores_vuelta = 0;
    int lap = 1;
    // The race scene's number (0-47), set by the scene that builds the race; its circuit gives the
    // laps. -1 (a race laid on another circuit) takes the laps of the career's current race.
    int escena_carrera = -1;
    bool final_carrera = false;
    bool crono_iniciado = false;
    // The championship race the pre-race scene started (set by the scene): its end also records, in
    // the same transaction, that its result awaits the settlement.
    bool resultado_por_liquidar = false;
    // The result of the ended race is in the store.
    bool resultado_guardado = false;
    Cronometro* script_cronometro = nullptr;
    GestionadorSalida* script_gestionador_salida = nullptr;
    InstanciadorPlayers* script_instanciador_players = nullptr;
    Neumaticos* script_neumaticos_player = nullptr;
    AjustesCoche* script_ajustes_coche = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;  // the weather, for the rain laps of the history

    // --- moments the race raises (the HUD subscribes; the scene moves on after `carrera_cerrada`)
    // A new best lap, with its time.
    Evento<float> mejor_vuelta;
    // The player's car has completed a lap: `lap` is still that lap; a training lap is recorded.
    Evento<> vuelta_completada;
    // The flag: the player's final place (0 is first), or -1 when a training run ends.
    Evento<int> carrera_finalizada;
    // The race is over and its result stored.
    Evento<> carrera_cerrada;
    // The result could not be stored, for the store's reason given: none of it was, and the race
    // stands ended until ReintentarGuardado succeeds.
    Evento<std::string> guardado_fallido;

    void Awake() override;
    void Start() override;
    void Update() override;

    int GetLap() const { return lap; }
    bool GetFinalCarrera() const { return final_carrera; }
    float GetDiferenciaTiempoCoche(int i) const;
    void CalcularPosiciones();
    void FinalizarCarrera();
    // Writes the result of the ended race again after a failed attempt; true once it is stored.
    bool ReintentarGuardado();
    void ReordenarPosicionesPorAbandonoPlayer();
    void ComprobarRecordVelocidad();
    void EstablecerPuntuaciones();
    std::vector<float>& OrdenarArray(std::vector<float>& arr);
    void CalcularDiferenciaTiemposCoches();

private:
    float inicio_carrera_ = 0.0f;  // game time of the start
    void ComprobarVueltaCompletada();
    // Every car that has completed a lap since the last step goes into the race's lap history.
    void RegistrarHistorial();
    // Some car has reached the node that completes its next lap.
    bool AlgunoCompletaVuelta(const HistorialCarrera& historial) const;
    void RegistrarVueltaEntrenamiento();
    bool GuardarResultado();
    void EscribirResultado();
};
