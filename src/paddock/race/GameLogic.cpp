/*
 * Runs a race from the start signal to the stored result. Start collects the cars and the waypoint
 * nodes; Update then drives the lap clock, the lap history and the player's lap count, and a
 * career race ends itself after its last lap. Progress is counted in nodes, and places run from 0
 * for the leader to 19, with the player as car 0. CalcularPosiciones leaves the distances sorted,
 * and the gap estimate depends on that order. FinalizarCarrera settles the places before the
 * result is written, since the scores are read from them.
 */
#include "race/GameLogic.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "career/HistorialCarrera.h"
#include "career/ResultadoPendiente.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/StoreTransaction.h"
#include "platform/Time.h"
#include "race/AjustesCoche.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race/Neumaticos.h"

namespace {
// Places count from 0, so the last of 20 cars is 19; it is also the index of the leader's distance
// once the distances are sorted upwards.
constexpr int kUltimaPosicion = 19;
// Converts a gap in nodes to seconds: 10 nodes are 2.7 s.
constexpr float kSegundosPorNodo = 0.27f;

bool ModoCarrera() {
    return DatosGenerales::modo == TipoModo::carrera;
}
}  // namespace

void GameLogic::Awake() {
    engine::Engine::Get().clock().targetFrameRate = 60;
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    DatosGenerales::reproducir_musica_menus = false;
    DatosGenerales::abandonar_carrera = false;
    DatosGenerales::posicion_player_ultima_carrera = 0;
    // A high starting value, so the first lap under 300 seconds becomes the best one.
    DatosGenerales::mejor_tiempo_vuelta = 300.0f;
    DatosGenerales::LimpiarDatosEntrenamiento();
    if (!script_cronometro) script_cronometro = GetComponent<Cronometro>();
    if (!script_gestionador_salida) script_gestionador_salida = GetComponent<GestionadorSalida>();
    if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
}

void GameLogic::Start() {
    engine::Engine& engine = engine::Engine::Get();
    Waypoints = engine.Find("Waypoints");
    array_waypoints.clear();
    if (Waypoints) array_waypoints = Waypoints->children();
    // One node per child of Waypoints. With none the count is 0, and both lap checks return early
    // instead of seeing a lap completed at once.
    numero_posicionadores_vuelta = static_cast<int>(array_waypoints.size());

    if (script_instanciador_players) {
        // The arrays are copied once, so a car added to the instantiator's arrays after this point
        // is not seen here.
        array_coches_carrera = script_instanciador_players->array_coches_carrera;
        array_scripts_coches_carrera = script_instanciador_players->array_scripts_coches;
    }
    if (engine::GameObject* player = array_coches_carrera[0]) {
        script_neumaticos_player = player->GetComponent<Neumaticos>();
        script_ajustes_coche = player->GetComponent<AjustesCoche>();
    }
    engine.clock().neverSleep = true;
    if (!script_clima_carrera) script_clima_carrera = engine.FindComponent<ClimaCarrera>();

    array_distancias_recorridas_players.assign(kNumeroCoches, 0.0f);
    array_diferencias_tiempos_coches.assign(kNumeroCoches, 0.0f);
    array_coches_posicionados.fill(false);
    DatosGenerales::historial_carrera.Reiniciar(kNumeroCoches);

    if (ModoCarrera()) {
        // Until the first CalcularPosiciones the places follow the car index, which puts the
        // player at place 0.
        for (int i = 0; i < kNumeroCoches; ++i)
            if (Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)]) c->posicion = i;
        if (escena_carrera >= 0)
            DatosGenerales::EstablecerVueltasEscena(escena_carrera);
        else
            DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche_seleccionado));
    }
}

void GameLogic::Update() {
    if (final_carrera || !script_cronometro) return;
    bool salida = script_gestionador_salida && script_gestionador_salida->salida_permitida;
    // Runs once per race. Both times start equal, but start_time moves forward at each lap while
    // inicio_carrera_ stays, so history times count from the start of the race.
    if (salida && !crono_iniciado) {
        crono_iniciado = true;
        script_cronometro->start_time = engine::Time::time();
        inicio_carrera_ = engine::Time::time();
    }
    if (crono_iniciado)
        script_cronometro->tiempo_crono = engine::Time::time() - script_cronometro->start_time;
    // The history must take this step's laps before FinalizarCarrera sets final_carrera: later
    // updates return at the top, and the final lap would be missing from it.
    RegistrarHistorial();
    ComprobarVueltaCompletada();
    // `lap` is the lap being driven, so a 5-lap race ends when it becomes 6. A training run is not
    // ended from here.
    if (ModoCarrera() && lap == DatosGenerales::numero_vueltas_circuito + 1) FinalizarCarrera();
}

void GameLogic::ComprobarVueltaCompletada() {
    Coche* player = array_scripts_coches_carrera[0];
    if (!player || numero_posicionadores_vuelta <= 0) return;
    // With 40 nodes, lap 1 is complete at distance 41 and lap 2 at 81. One call completes at most
    // one lap.
    if (player->distancia_recorrida < lap * numero_posicionadores_vuelta + 1) return;
    float tiempo_vuelta = script_cronometro->tiempo_crono;
    if (tiempo_vuelta < DatosGenerales::mejor_tiempo_vuelta) {
        DatosGenerales::mejor_tiempo_vuelta = tiempo_vuelta;
        mejor_vuelta.Emitir(tiempo_vuelta);
    }
    // The recording and the event come before the clock restarts and `lap` grows, because both
    // need the values of the lap just finished.
    if (!ModoCarrera()) RegistrarVueltaEntrenamiento();
    vuelta_completada.Emitir();
    player->modificador_velocidad_vuelta = engine::Engine::Get().random().Real(-0.5f, 0.5f);
    script_cronometro->start_time = engine::Time::time();
    ++lap;
}

// A car completes lap k when it reaches node k * nodes + 1, as the player's lap count has it; cars
// that complete a lap in the same step cross in the order of their distance.
void GameLogic::RegistrarHistorial() {
    if (!crono_iniciado || numero_posicionadores_vuelta <= 0) return;
    HistorialCarrera& historial = DatosGenerales::historial_carrera;
    // Done ahead of the early return, so rain is also noted in steps where no car completes a lap.
    if (script_clima_carrera && script_clima_carrera->lloviendo) historial.MarcarLluvia();
    // Most steps no car reaches its next lap: nothing to order then.
    if (!AlgunoCompletaVuelta(historial)) return;
    std::array<int, kNumeroCoches> orden{};
    for (int i = 0; i < kNumeroCoches; ++i) orden[static_cast<std::size_t>(i)] = i;
    auto distancia = [this](int i) {
        Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        return c ? c->distancia_recorrida : 0;
    };
    // The sort is stable, so cars at the same distance keep their index order and the player comes
    // first among equals. Empty slots count as distance 0 and are skipped below.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return distancia(a) > distancia(b); });
    float ahora = engine::Time::time() - inicio_carrera_;
    for (int i : orden) {
        Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        if (!c) continue;
        // A car may complete several laps in one step, and each is recorded with the same time.
        // The break below also prevents an endless loop when a recording leaves the count
        // unchanged, since this condition would then stay true.
        while (c->distancia_recorrida >=
               (historial.VueltasCompletadas(i) + 1) * numero_posicionadores_vuelta + 1) {
            int antes = historial.VueltasCompletadas(i);
            TipoNeumatico neumaticos = c->script_neumaticos ? c->script_neumaticos->neumaticos_montados
                                                            : TipoNeumatico::super_blandos;
            historial.RegistrarVuelta(i, ahora, neumaticos, c->parada_boxes.numero_paradas);
            if (historial.VueltasCompletadas(i) == antes) break;  // retired: nothing more is counted
        }
    }
}

// The threshold has to match the loop in RegistrarHistorial: a higher one here would hold back
// laps that loop is ready to record.
bool GameLogic::AlgunoCompletaVuelta(const HistorialCarrera& historial) const {
    for (int i = 0; i < kNumeroCoches; ++i) {
        Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        if (c && c->distancia_recorrida >=
                     (historial.VueltasCompletadas(i) + 1) * numero_posicionadores_vuelta + 1)
            return true;
    }
    return false;
}

void GameLogic::RegistrarVueltaEntrenamiento() {
    int neumaticos =
        script_neumaticos_player ? static_cast<int>(script_neumaticos_player->neumaticos_montados) : 0;
    AjustesCoche* a = script_ajustes_coche;
    // Laps are stored from 0, so lap 1 goes in as 0. Without an AjustesCoche the four settings are
    // recorded as 1.
    DatosGenerales::GuardarDatosVueltaEntrenamiento(
        lap - 1, script_cronometro->tiempo_crono, neumaticos, a ? a->indice_ajustes_motor : 1,
        a ? a->indice_ajustes_transmision : 1, a ? a->indice_ajustes_suspension : 1,
        a ? a->indice_ajustes_aerodinamica : 1);
}

// `i` is a place, not a car index: entry 3 is the gap from the leader to the car at place 3. An
// index out of range, or a call before the array has its size, gives 0.
float GameLogic::GetDiferenciaTiempoCoche(int i) const {
    if (i < 0 || i >= static_cast<int>(array_diferencias_tiempos_coches.size())) return 0.0f;
    return array_diferencias_tiempos_coches[static_cast<std::size_t>(i)];
}

void GameLogic::CalcularPosiciones() {
    // The work arrays are made at scene start; a pass asked for earlier gets them now.
    array_distancias_recorridas_players.resize(kNumeroCoches, 0.0f);
    array_diferencias_tiempos_coches.resize(kNumeroCoches, 0.0f);
    array_coches_posicionados.fill(false);
    for (int i = 0; i < kNumeroCoches; ++i) {
        Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        array_distancias_recorridas_players[static_cast<std::size_t>(i)] =
            c ? static_cast<float>(c->distancia_recorrida) : 0.0f;
    }
    array_auxiliar_posiciones = &array_distancias_recorridas_players;
    // Sorting in place loses which car each distance came from, so the loop below finds the cars
    // again by value.
    OrdenarArray(*array_auxiliar_posiciones);
    // Tied cars fill the slots in car-index order, so the highest index gets the best of their places.
    for (int s = 0; s < kNumeroCoches; ++s) {
        float valor = (*array_auxiliar_posiciones)[static_cast<std::size_t>(s)];
        for (int j = 0; j < kNumeroCoches; ++j) {
            Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(j)];
            if (!c || array_coches_posicionados[static_cast<std::size_t>(j)]) continue;
            // Both sides come from the same conversion to float, so exact equality is enough. If
            // cars 3 and 7 share the top distance, slot 18 takes car 3 (place 1) and slot 19 takes
            // car 7 (place 0).
            if (static_cast<float>(c->distancia_recorrida) == valor) {
                array_coches_posicionados[static_cast<std::size_t>(j)] = true;
                c->posicion = kUltimaPosicion - s;
                break;
            }
        }
    }
    CalcularDiferenciaTiemposCoches();
}

// Insertion sort, smallest first, done in the caller's vector; the returned reference is that same
// vector.
std::vector<float>& GameLogic::OrdenarArray(std::vector<float>& arr) {
    for (std::size_t i = 1; i < arr.size(); ++i) {
        float valor = arr[i];
        std::size_t j = i;
        while (j > 0 && arr[j - 1] > valor) {
            arr[j] = arr[j - 1];
            --j;
        }
        arr[j] = valor;
    }
    return arr;
}

// Needs the distances already sorted upwards and both arrays at full size, as CalcularPosiciones
// leaves them.
void GameLogic::CalcularDiferenciaTiemposCoches() {
    array_auxiliar_diferencias_tiempos = &array_distancias_recorridas_players;
    const std::vector<float>& d = *array_auxiliar_diferencias_tiempos;
    engine::Random& azar = engine::Engine::Get().random();
    array_diferencias_tiempos_coches[0] = 0.0f;
    for (int k = 1; k < kNumeroCoches; ++k) {
        // With the leader at 200 and place 3 at 190, x is 2.7 and the gap falls between 2.73 and
        // 2.74. The band moves up by 0.01 per place, so cars level on distance still show gaps in
        // the order of their places.
        float x = (d[kUltimaPosicion] - d[static_cast<std::size_t>(kUltimaPosicion - k)]) * kSegundosPorNodo;
        array_diferencias_tiempos_coches[static_cast<std::size_t>(k)] =
            azar.Real(x + 0.01f * static_cast<float>(k), x + 0.01f * static_cast<float>(k + 1));
    }
}

// The finish is announced before anything is saved, so a carrera_finalizada handler cannot assume
// the result is stored.
void GameLogic::FinalizarCarrera() {
    final_carrera = true;
    Coche* player = array_scripts_coches_carrera[0];
    if (!ModoCarrera()) {
        carrera_finalizada.Emitir(-1);
    } else {
        if (DatosGenerales::abandonar_carrera) {
            DatosGenerales::historial_carrera.RegistrarAbandono(0);
            // The player's place is still the old one here; the event already carries the 19 that
            // the next call assigns.
            carrera_finalizada.Emitir(kUltimaPosicion);
            ReordenarPosicionesPorAbandonoPlayer();
        } else if (player) {
            carrera_finalizada.Emitir(player->posicion);
        }
        // Read after the reordering, so an abandoned race is remembered as place 19.
        DatosGenerales::posicion_player_ultima_carrera = player ? player->posicion : 0;
    }
    engine::Time::SetTimeScale(1.0f);
    GuardarResultado();
}

bool GameLogic::ReintentarGuardado() {
    // Gives false while the race is still running. Once the result is stored it gives true without
    // writing again, which would add the player's points a second time.
    if (!final_carrera || resultado_guardado) return resultado_guardado;
    return GuardarResultado();
}

// Miles, speed record, the 20 scores, the total and the mark of a result awaiting its settlement
// are one transaction: a kill or a full disk leaves the career as it was before the race or with
// the whole result, never half of it. A result not stored is never settled: the race stays on.
bool GameLogic::GuardarResultado() {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // The flag is set before either event goes out, so handlers already see the outcome.
    resultado_guardado = engine::RunInTransaction(store, [this] {
        EscribirResultado();
        return true;
    });
    if (resultado_guardado) {
        carrera_cerrada.Emitir();
    } else {
        guardado_fallido.Emitir(store.last_error());
    }
    return resultado_guardado;
}

// Every write reads what it adds to from the store, so a write after a rolled-back one adds once.
void GameLogic::EscribirResultado() {
    if (Coche* player = array_scripts_coches_carrera[0]) player->ActualizarDistanciaRecorridaLogro();
    // In training only the player's distance is written; the speed record, scores and pending mark
    // belong to a career race.
    if (!ModoCarrera()) return;
    ComprobarRecordVelocidad();
    EstablecerPuntuaciones();
    if (resultado_por_liquidar)
        ResultadoPendiente::Guardar(coche_seleccionado, DatosGenerales::GetCarreraActual(coche_seleccionado));
}

void GameLogic::ReordenarPosicionesPorAbandonoPlayer() {
    Coche* player = array_scripts_coches_carrera[0];
    if (!player) return;
    int p = player->posicion;
    // Closes the gap the player leaves: from place 3, the cars at 4 to 19 move up to 3 to 18 and
    // the player takes 19, so no place is held twice.
    for (int i = 1; i < kNumeroCoches; ++i)
        if (Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)]; c && c->posicion > p)
            --c->posicion;
    player->posicion = kUltimaPosicion;
}

void GameLogic::ComprobarRecordVelocidad() {
    DatosEstadisticos::ComprobarRecordVelocidad(coche_seleccionado);
}

void GameLogic::EstablecerPuntuaciones() {
    int carrera = DatosGenerales::GetCarreraActual(coche_seleccionado);
    for (int i = 0; i < kNumeroCoches; ++i) {
        Coche* c = array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        if (!c) continue;
        int p = c->posicion;
        // Places 0 to 8 have their own entry in the table; the remaining places share entry 9.
        int puntos = (p >= 0 && p <= 8)
                         ? DatosGenerales::array_puntuaciones_conseguidas[static_cast<std::size_t>(p)]
                         : DatosGenerales::array_puntuaciones_conseguidas[9];
        DatosGenerales::SetPuntuacionCircuito(i, carrera, coche_seleccionado, puntos);
        // Last place would still receive entry 9, so an abandoned race overwrites the player's
        // score with 0.
        if (i == 0 && DatosGenerales::abandonar_carrera)
            DatosGenerales::SetPuntuacionCircuito(0, carrera, coche_seleccionado, 0);
    }
    // Read back after the loop so the total adds the 0 of an abandoned race and not the table's
    // points.
    int puntos_player = DatosGenerales::GetPuntuacionCircuito(0, carrera, coche_seleccionado);
    DatosGenerales::SetPuntosTotalesGlobales(
        EnteroSaturado::Sumar(DatosGenerales::GetPuntosTotalesGlobales(), puntos_player));
}
