/*
 * Steps a race or training scene frame by frame until it ends and fills an InformeCarrera from
 * what it sees. Ejecutar opens a preference store, resets the static career fields, builds the
 * engine, applies the options and only then loads the scene. After each frame the driver policy,
 * the speed orders and the observer act in that order, and CompletarInforme reads the final state
 * once the loop stops. A replay takes its own path, with options rebuilt from the recording and a
 * store in memory. Both paths work on the same static career fields, so runs in one process must
 * follow one another, not overlap.
 */
#include "sim/SimuladorCarrera.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "race/ClimaCarreraPrevia.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"
#include "race_ui/EfectoMensajesCarrera.h"
#include "race_ui/MensajesCarrera.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/EscenaJuego.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/MenuListadoEntrenamiento.h"
#include "scenes/OrdenesPiloto.h"
#include "scenes/Repeticion.h"
#include "scenes/ReproductorRepeticion.h"
#include "scenes/Utilidades.h"
#include "sim/OrdenesVelocidad.h"
#include "sim/PoliticaPiloto.h"
#include "texts/TextoJuego.h"
#include "track/Circuito.h"

namespace {
// Indexed by the compound's number, so the order matters. Readers clamp to 0-5 first: a stored 7
// would be reported as "lluvia_extrema".
const char* kNombresNeumaticos[6] = {"super_blandos",      "blandos",       "medios", "duros",
                                     "lluvia_intermedios", "lluvia_extrema"};

// The recorded training laps in the order of the results screen's list.
std::vector<InformeCarrera::VueltaListada> ListaVueltas() {
    // Keys sit at their row's index because the sort hands back row numbers, which then index both
    // training tables.
    std::array<float, MenuListadoEntrenamiento::numero_filas> claves{};
    for (int i = 0; i < MenuListadoEntrenamiento::numero_filas; ++i)
        claves[static_cast<std::size_t>(i)] = MenuListadoEntrenamiento::Clave(i);
    std::vector<InformeCarrera::VueltaListada> lista;
    for (int i : MenuListadoEntrenamiento::OrdenarPorBurbuja(claves)) {
        const auto& d = DatosGenerales::matriz_datos_entrenamiento[static_cast<std::size_t>(i)];
        // A compound of -1 marks a row to leave out. The test must come before the clamp below,
        // which would turn -1 into 0 and list the row as "super_blandos".
        if (d[1] == -1) continue;
        // Lap and setup values are stored from 0 and reported from 1: a stored lap 0 with engine 2
        // becomes lap 1 with engine 3. The compound is an index and is not shifted.
        lista.push_back({d[0] + 1, DatosGenerales::array_tiempos_entrenamiento[static_cast<std::size_t>(i)],
                         kNombresNeumaticos[std::clamp(d[1], 0, 5)], d[2] + 1, d[3] + 1, d[4] + 1, d[5] + 1});
    }
    return lista;
}

// The recorded training laps in lap order, each marked when its setup differs from the lap before's.
std::vector<InformeCarrera::VueltaListada> VueltasEnOrden(std::vector<InformeCarrera::VueltaListada> lista) {
    // Stable, so rows with the same lap number keep the order they had in the results list.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.lap < b.lap; });
    // Starts at the second row, since the first has no lap before it; an empty list passes through
    // untouched. With engine values 3, 3, 4, 4 and the rest equal, just the third lap is marked. A
    // change of tyres does not count.
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const auto& a = lista[i - 1];
        auto& b = lista[i];
        b.setup_changed = a.engine != b.engine || a.transmission != b.transmission ||
                          a.suspension != b.suspension || a.aerodynamics != b.aerodynamics;
    }
    return lista;
}

// Watches the race while it runs: banner messages as they open, pit stops as they begin, lap times.
class Observador {
public:
    // Meant to run once after each step: it finds events by comparing the race with what the
    // previous call saw, so a banner that opens and closes between two calls goes unnoticed.
    void Observar(engine::Engine& engine, GameLogic& game_logic, InformeCarrera& informe) {
        float ahora = engine.clock().time();
        // Searched for until found, then kept. The pointer belongs to the loaded scene, so an
        // observer must not outlive that scene.
        if (!mensajes_)
            if (engine::GameObject* logica = engine.Find("GameLogic"))
                mensajes_ = logica->GetComponent<MensajesCarrera>();
        bool abriendo =
            mensajes_ && mensajes_->script_efecto_mensaje && mensajes_->script_efecto_mensaje->GetAparecer();
        // Only the change from closed to open counts, so a banner that stays up for 90 frames
        // gives one event.
        if (abriendo && !abriendo_antes_ && mensajes_->guitext_texto_mensaje)
            informe.events.push_back({ahora, "message", mensajes_->guitext_texto_mensaje->text});
        abriendo_antes_ = abriendo;
        for (std::size_t i = 0; i < paradas_.size(); ++i) {
            Coche* c = game_logic.array_scripts_coches_carrera[i];
            if (!c) continue;
            int& vistas = paradas_[i];
            // The seen count jumps to the current one, so two stops begun between calls would give
            // one event. The event carries the stop's own start time, not the time of this call.
            if (c->parada_boxes.numero_paradas > vistas) {
                vistas = c->parada_boxes.numero_paradas;
                informe.events.push_back(
                    {c->parada_boxes.tiempo_inicio_ultima_parada, "pit", c->nombre_coche});
            }
        }
        // The step from lap 0 to 1 records nothing; the step from 1 to 2 stores the stopwatch's
        // reading as the first lap time. Without a stopwatch vuelta_ stays behind, so a later call
        // still notices the change.
        if (game_logic.lap != vuelta_ && game_logic.script_cronometro) {
            if (vuelta_ > 0) informe.lap_times.push_back(game_logic.script_cronometro->tiempo_crono);
            vuelta_ = game_logic.lap;
        }
    }

private:
    MensajesCarrera* mensajes_ = nullptr;
    bool abriendo_antes_ = false;
    std::array<int, GameLogic::kNumeroCoches> paradas_{};  // stops already told, by car
    int vuelta_ = 0;
};

bool Entrenamiento(const OpcionesSimulacion& o) {
    return o.modo == OpcionesSimulacion::Modo::entrenamiento;
}

// A run with a data directory keeps its race as a replay there; however the run ends, the
// recording stops with it.
class Grabacion {
public:
    Grabacion(engine::Engine& engine, const OpcionesSimulacion& o) {
        // Without a data directory there is nowhere to keep a replay, so nothing is activated.
        if (o.directorio_datos.empty()) return;
        GrabadoraRepeticion::Activar(engine, engine::DataDirectory::Resolve(o.directorio_datos), o.semilla,
                                     o.version, Entrenamiento(o) ? o.vueltas : 0);
    }
    // Covers the early returns, where a failure to stop the recording has no one to go to and is
    // dropped. A completed run has already called Desactivar itself, so this is then a second
    // call.
    ~Grabacion() {
        std::string ignorado;
        GrabadoraRepeticion::Desactivar(ignorado);
    }
    // A copy's destructor would stop the recording while the original run was still going.
    Grabacion(const Grabacion&) = delete;
    Grabacion& operator=(const Grabacion&) = delete;
};

// The run a replay was recorded in, as far as its report tells it.
OpcionesSimulacion OpcionesDeRepeticion(const Repeticion& r) {
    OpcionesSimulacion o;
    // The recording holds the mode as the decimal text of the enum's number, so renumbering
    // TipoModo would misread existing replays. Any other value is taken as a race.
    o.modo = r.valores.valores.at("modo") == std::to_string(static_cast<int>(TipoModo::entrenamiento))
                 ? OpcionesSimulacion::Modo::entrenamiento
                 : OpcionesSimulacion::Modo::carrera;
    o.coche = r.coche;
    o.vueltas = r.vueltas_entrenamiento;
    o.semilla = r.semilla;
    return o;
}

// Wipes the whole report, so it must come before anything else is stored in it, and after the
// weather is settled, because it copies those fields.
void LlenarCabecera(const OpcionesSimulacion& o, InformeCarrera& informe) {
    informe = InformeCarrera{};
    informe.seed = o.semilla;
    informe.mode = Entrenamiento(o) ? "training" : "race";
    informe.car = o.coche;
    informe.clima = static_cast<int>(DatosGenerales::clima);
    informe.lloviendo = DatosGenerales::lloviendo;
    informe.tiempo_inicio_lluvia = DatosGenerales::tiempo_inicio_lluvia;
    informe.duracion_lluvia = DatosGenerales::duracion_lluvia;
}
}  // namespace

bool SimuladorCarrera::AbrirCarrera(const OpcionesSimulacion& opciones, std::string& error) {
    if (opciones.directorio_datos.empty()) {
        // A fresh store of its own, so a simulation never touches the player's career.
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        return true;
    }
    // Opening can succeed and still have something to tell, so the warning travels apart from the
    // error.
    std::string aviso;
    if (!engine::PreferenceStore::OpenCurrentInDataDirectory(opciones.directorio_datos, error, &aviso))
        return false;
    // The tool keeps the log quiet, but a career moved aside must not go unnoticed.
    if (!aviso.empty()) std::fprintf(stderr, "paddock-sim: %s\n", aviso.c_str());
    return true;
}

void SimuladorCarrera::ReiniciarEstadoDeEjecucion() {
    // Per-run values start as a freshly started game has them, so every run in one process is alike.
    DatosCoches::coche_adelantando = false;
    DatosCoches::velocidad_base_coches = 0.0f;
    DatosEstadisticos::velocidad_record_player = 0.0f;
    DatosGenerales::record_pitstop = 10.0f;
    DatosGenerales::clima = Clima::soleado;
    DatosGenerales::lloviendo = false;
    DatosGenerales::tiempo_inicio_lluvia = DatosGenerales::duracion_lluvia =
        DatosGenerales::duracion_no_lluvia = 0.0f;
    DatosGenerales::temperatura_pista = DatosGenerales::porcentaje_pista_mojada = 0.0f;
    // This style and the compound below are starting values that PrepararCarrera may replace, so
    // the reset has to run before it, never after.
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::super_blandos;
    DatosPilotos::nombre_player_actual.clear();
    TextoJuego::EstablecerIdioma(TextoJuego::idioma_espanol);
    Utilidades::cargando_escena = false;
}

void SimuladorCarrera::PrepararCarrera(const OpcionesSimulacion& o) {
    // As the launch and the main menu: the saved language, unless the run asks for another, and the
    // player driver's name for the race messages.
    TextoJuego::EstablecerIdiomaGuardado();
    // Applied after the saved language so that the run's own choice wins.
    if (o.idioma) TextoJuego::EstablecerIdioma(*o.idioma);
    DatosPilotos::ActualizarNombrePlayerActual();
    DatosCoches::SetCocheSeleccionado(o.coche);
    if (Entrenamiento(o)) {
        DatosGenerales::modo = TipoModo::entrenamiento;
        DatosGenerales::SetCircuitoEntrenamiento(o.circuito);
    } else {
        DatosGenerales::modo = TipoModo::carrera;
        // As the pre-race scene: a finished championship starts again.
        if (DatosGenerales::GetCarreraActual(o.coche) > 23) DatosGenerales::ReiniciarCampeonato(o.coche);
        // A damaged negative counter would run race 0 but store its points under keys the standings
        // never read: it counts as race 0.
        if (DatosGenerales::GetCarreraActual(o.coche) < 0) DatosGenerales::SetCarreraActual(0, o.coche);
        // Comes after the two repairs above, so an explicit race has the last word. It is written
        // to the career's counter in the current store, not just held for this run.
        if (o.carrera) DatosGenerales::SetCarreraActual(*o.carrera, o.coche);
        // Reads the counter back instead of using the option, so the lap count fits the race
        // whether it came from the option, the career or a restart.
        DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(o.coche));
    }
    if (o.dificultad) DatosGenerales::SetDificultad(*o.dificultad);
    // Without a style the career's stays, as the pre-race scene leaves it.
    if (o.conduccion) DatosGenerales::conduccion_seleccionada = static_cast<TipoConduccion>(*o.conduccion);
    // Must precede the choice of tyres, which may depend on this draw.
    ClimaCarreraPrevia::SortearPlanMeteorologico();
    // Without tyres, the compound the pre-race tyre panel preselects for the weather just drawn.
    DatosCoches::neumaticos_seleccionados = o.neumaticos
                                                ? static_cast<TipoNeumatico>(*o.neumaticos)
                                                : MenuEstrategiaNeumaticos::NeumaticoPreseleccionado();
}

int SimuladorCarrera::Ejecutar(const OpcionesSimulacion& opciones, InformeCarrera& informe,
                               std::string& error) {
    if (opciones.modo == OpcionesSimulacion::Modo::repeticion)
        return EjecutarRepeticion(opciones, informe, error);
    std::optional<engine::Script> guion;
    // The script is read before the store is opened or any static field is reset, so a bad script
    // ends the run without touching the career.
    if (!opciones.guion.empty()) {
        guion = engine::Script::Load(opciones.guion, error);
        if (!guion) return 2;
    }
    if (!AbrirCarrera(opciones, error)) return 2;
    ReiniciarEstadoDeEjecucion();
    engine::Engine engine(opciones.semilla);
    engine.SetDrawsFrames(opciones.dibujar_fotogramas);
    EscenaJuego::RegistrarEscenas(engine);
    // Declared after the engine and therefore destroyed before it: the recording stops while the
    // engine still exists.
    Grabacion grabacion(engine, opciones);
    PrepararCarrera(opciones);
    LlenarCabecera(opciones, informe);
    // The scene follows from the mode and race that PrepararCarrera has just set, so it cannot be
    // chosen earlier.
    informe.scene = Entrenamiento(opciones) ? DatosGenerales::CarreraEntrenamientoACargar()
                                            : DatosGenerales::CarreraACargar();
    engine.LoadScene(informe.scene);
    // The result of LoadScene is not looked at; a scene that failed to load or is no race shows up
    // here as null.
    GameLogic* game_logic = LogicaDeCarrera(engine);
    if (!game_logic) {
        error = "the race scene " + informe.scene + " could not be built";
        return 1;
    }

    PoliticaPiloto politica(opciones.politica == OpcionesSimulacion::Politica::automatica,
                            opciones.politica == OpcionesSimulacion::Politica::habil);
    OrdenesVelocidad ordenes(opciones.velocidad, opciones.saltar_en);
    Observador observador;
    std::vector<std::string> volcados;
    // Counts loads instead of comparing names, so a script that opens the same scene again is
    // noticed too.
    std::uint64_t escena = engine.sceneLoads();
    // Three ways out: the race ends, something asks to quit, or the frame limit of 432000 is
    // reached. Only the first can give status 0.
    while (!game_logic->final_carrera && !engine.quitRequested() &&
           engine.clock().frameCount() < kFramesMaximos) {
        engine.Step();
        if (guion) {
            for (const std::string& aviso : guion->RunDue(engine, volcados)) engine::Log::Warning(aviso);
            // A script's "dump" goes to the error stream, out of the report's way.
            for (const std::string& volcado : volcados) std::fputs(volcado.c_str(), stderr);
            // Emptied after printing, or the next frame would print the same dumps again.
            volcados.clear();
        }
        // Checked before anything below uses game_logic, because the old pointer belongs to the
        // scene that was replaced.
        if (engine.sceneLoads() != escena) {
            // A script's scene step replaced the race: the run follows the race it opened, and the
            // report is that race's.
            escena = engine.sceneLoads();
            game_logic = LogicaDeCarrera(engine);
            if (!game_logic) {
                error = "the script left the race for the scene " + engine.activeSceneName() +
                        ", which is no race";
                return 1;
            }
            informe.scene = engine.activeSceneName();
            informe.events.clear();
            informe.lap_times.clear();
            // Drops the cached banner pointer and the old lap and stop counts. A car that had been
            // seen stopping twice would otherwise have its first two stops in the new race
            // ignored.
            observador = Observador{};
        }
        politica.Aplicar(engine);
        ordenes.Aplicar(engine);
        observador.Observar(engine, *game_logic, informe);
        // With 5 laps asked for, the order is given once the counter shows 6, when the fifth is
        // complete. It follows Observar so that the last lap's time is recorded first, and it is
        // repeated each step until the race reports its end.
        if (Entrenamiento(opciones) && !game_logic->final_carrera && game_logic->lap > opciones.vueltas)
            OrdenesPiloto::Dar(engine, OrdenesPiloto::Orden::terminar_entrenamiento);
    }
    // Filled before the checks below, so a run that ends with status 1 here still leaves a report
    // of how far it got.
    CompletarInforme(engine, *game_logic, opciones, informe);
    if (!game_logic->final_carrera) {
        error = engine.quitRequested()
                    ? "the script ended the run before the race ended"
                    : "the race had not ended after " + std::to_string(kFramesMaximos) + " frames";
        return 1;
    }
    // Nothing during the run looks at failed writes; the store remembers them, and a race whose
    // results were not saved counts as not completed.
    if (const engine::PreferenceStore& tienda = engine::PreferenceStore::Current(); tienda.write_failed()) {
        error = "the career could not be saved: " + tienda.last_error();
        return 1;
    }
    // Stopped by hand here, ahead of the Grabacion destructor, because only this call can pass its
    // error on to the caller.
    return GrabadoraRepeticion::Desactivar(error) ? 0 : 1;
}

// Of the caller's options only the file path is used; car, laps, mode and seed come from the
// recording.
int SimuladorCarrera::EjecutarRepeticion(const OpcionesSimulacion& opciones, InformeCarrera& informe,
                                         std::string& error) {
    std::optional<Repeticion> repeticion = Repeticion::Leer(opciones.repeticion, error);
    if (!repeticion) return 2;
    const OpcionesSimulacion o = OpcionesDeRepeticion(*repeticion);
    // The replay brings its own career values: the player's store is never opened.
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    ReiniciarEstadoDeEjecucion();
    engine::Engine engine(o.semilla);
    EscenaJuego::RegistrarEscenas(engine);
    // Takes the place of PrepararCarrera: it runs after the scenes are registered and before the
    // race scene is loaded.
    ReproductorRepeticion::Preparar(engine, *repeticion, ReproductorRepeticion::Vuelta::ninguna);
    LlenarCabecera(o, informe);
    informe.scene = repeticion->escena;
    // Each test relies on the one before: the scene must be known, then load, then hold a race. No
    // guard object ends the playback here, so this exit has to call Terminar itself.
    if (!engine.HasScene(informe.scene) || !engine.LoadScene(informe.scene) || !LogicaDeCarrera(engine)) {
        ReproductorRepeticion::Terminar(engine);
        error = opciones.repeticion + ": it names no race scene of this version (" + informe.scene + ")";
        return 2;
    }
    GameLogic* game_logic = LogicaDeCarrera(engine);
    Observador observador;
    // Also stops when the playback is no longer active, even if the race has not ended.
    while (!game_logic->final_carrera && ReproductorRepeticion::Activa() &&
           engine.clock().frameCount() < kFramesMaximos) {
        engine.Step();
        engine::Input::EndStep();
        // The commands fall between the same two steps as in the run (a training run's end after
        // the run had watched its step).
        observador.Observar(engine, *game_logic, informe);
        ReproductorRepeticion::AplicarDebidas(engine);
    }
    CompletarInforme(engine, *game_logic, o, informe);
    // Read before Terminar closes the playback. No verdict counts as a failure to reproduce, and
    // the report stays filled in either case.
    bool reproduce = ReproductorRepeticion::Reproduce().value_or(false);
    ReproductorRepeticion::Terminar(engine);
    if (!reproduce) {
        error = opciones.repeticion + ": " + ReproductorRepeticion::kNoReproduce;
        return 2;
    }
    return 0;
}

GameLogic* SimuladorCarrera::LogicaDeCarrera(engine::Engine& engine) {
    engine::GameObject* logica = engine.Find("GameLogic");
    GameLogic* game_logic = logica ? logica->GetComponent<GameLogic>() : nullptr;
    // GameLogic alone is not enough: without a "Waypoints" object the scene does not count as a
    // race and callers get null.
    return game_logic && engine.Find("Waypoints") ? game_logic : nullptr;
}

// Appends one row per car, so it must run once on a report whose car list is empty, as
// LlenarCabecera leaves it.
void SimuladorCarrera::CompletarInforme(engine::Engine& engine, GameLogic& game_logic,
                                        const OpcionesSimulacion& opciones, InformeCarrera& informe) {
    if (engine::GameObject* raiz = engine.Find("Circuito"))
        if (Circuito* c = raiz->GetComponent<Circuito>()) informe.circuit = c->archivo.nombre;
    // For training this is the number of laps asked for, not the number driven.
    informe.laps = Entrenamiento(opciones) ? opciones.vueltas : DatosGenerales::numero_vueltas_circuito;
    informe.nodes_per_lap = game_logic.numero_posicionadores_vuelta;
    int carrera = DatosGenerales::GetCarreraActual(opciones.coche);
    for (int i = 0; i < GameLogic::kNumeroCoches; ++i) {
        Coche* c = game_logic.array_scripts_coches_carrera[static_cast<std::size_t>(i)];
        if (!c) continue;
        InformeCarrera::Coche fila;
        fila.index = i;
        fila.name = c->nombre_coche;
        fila.driver = c->script_piloto ? c->script_piloto->nombre_piloto : std::string();
        // Positions are held from 0, so the leader's 0 is reported as 1.
        fila.position = c->posicion + 1;
        fila.distance = c->distancia_recorrida;
        fila.pit_stops = c->parada_boxes.numero_paradas;
        // A car without a tyre script keeps the row's default tyre fields.
        if (Neumaticos* n = c->script_neumaticos) {
            int k = std::clamp(static_cast<int>(n->neumaticos_montados), 0, 5);
            fila.tyres = kNombresNeumaticos[k];
            fila.tyre_state = n->estado_neumaticos;
        }
        fila.engine_failed = c->fallo_motor;
        // Training gives no championship points. In a race they are looked up by car, race and the
        // selected car, whose career holds them.
        fila.points =
            Entrenamiento(opciones) ? 0 : DatosGenerales::GetPuntuacionCircuito(i, carrera, opciones.coche);
        informe.cars.push_back(fila);
    }
    // Slot 0 is the player's car.
    if (Coche* player = game_logic.array_scripts_coches_carrera[0])
        informe.player_position = player->posicion + 1;
    informe.player_retired = DatosGenerales::abandonar_carrera;
    informe.best_lap = DatosGenerales::mejor_tiempo_vuelta;
    if (Entrenamiento(opciones)) {
        informe.lap_list = ListaVueltas();
        // Sorts a copy, so lap_list keeps the order of the results screen.
        informe.training_laps = VueltasEnOrden(informe.lap_list);
    }
    informe.history = HistorialInforme::Desde(DatosGenerales::historial_carrera);
    informe.game_seconds = engine.clock().time();
    informe.frames = engine.clock().frameCount();
}
