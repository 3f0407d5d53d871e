/*
 * Runs a career from the main menu without a person, pressing each scene's buttons by name and
 * filling in a report of races and seasons. Ejecutar opens the career store, clears the state left
 * by an earlier run, prepares the engine and calls Jugar, which leaves the frames to a Conductor.
 * Its loop notes a change of scene, looks for reasons to stop, acts on the scene and only then
 * steps the engine. A race is recorded on the result scene, and its list of scenes is completed on
 * the return to the main menu. Ejecutar returns 0 on success, 2 if the store cannot be opened and
 * 1 for later failures.
 */
#include "sim/SimuladorCampeonato.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "achievements/GestionLogrosDesbloqueados.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "race/GameLogic.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/LogicaEscenaResultadoEtapa.h"
#include "scenes/PanelGuardadoFallido.h"
#include "scenes/Utilidades.h"
#include "sim/GerenteEquipo.h"
#include "sim/OrdenesVelocidad.h"
#include "sim/PoliticaPiloto.h"
#include "sim/SimuladorCarrera.h"

namespace {
constexpr const char* kMenuPrincipal = "EscenaMenuPrincipal";
constexpr const char* kPrevia = "EscenaPreviaPartida";
constexpr const char* kResultado = "EscenaResultadoPartida";
constexpr const char* kDesarrollo = "EscenaDesarrolloCoche";

// The shown, pressable button of that name in the loaded scene, if any.
engine::Button* Boton(engine::Engine& engine, const std::string& nombre) {
    // A hidden or disabled button does not end the search, so another of the same name that can be
    // pressed is still found.
    for (engine::GameObject* o : engine.AllObjects())
        if (o->name == nombre && o->activeInHierarchy())
            if (auto* b = o->GetComponent<engine::Button>(); b && b->canPress()) return b;
    return nullptr;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// An empty name, as when no scene is pending, gives false.
bool EsCarrera(const std::string& escena) {
    return escena.rfind("EscenaJuego_", 0) == 0;
}

// Every car by points, best first; a tie goes to the lower slot, so the player heads a shared top
// as the title rule has it.
std::vector<InformeCampeonato::Fila> Tabla(
    const std::array<int, LiquidacionCarrera::kNumeroCoches>& totales) {
    // Slot 0 is the player and the rivals start at slot 1, hence the shift by one when their names
    // are looked up.
    std::vector<InformeCampeonato::Fila> filas;
    filas.reserve(totales.size());
    for (int i = 0; i < LiquidacionCarrera::kNumeroCoches; ++i)
        filas.push_back(
            {i, i == 0 ? DatosPilotos::GetNombrePilotoPlayer() : DatosPilotos::GetNombresPilotosIA(i - 1),
             totales[static_cast<std::size_t>(i)]});
    // The rows go in by slot and a stable sort keeps that order among equals: points of 30, 45 and
    // 45 come out as slots 1, 2, 0.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const auto& a, const auto& b) { return a.points > b.points; });
    return filas;
}

// One run: which scene is on, how long it has been on, and what the player has done there.
class Conductor {
public:
    Conductor(engine::Engine& engine, const OpcionesCampeonato& o, InformeCampeonato& informe, int carreras,
              SimuladorCampeonato::Tiempos* tiempos)
        : engine_(engine), opciones_(o), informe_(informe), carreras_(carreras), tiempos_(tiempos) {
        // A row that does nothing creates no manager, so gerente_ being empty is what switches the
        // management steps off.
        if (!o.gerente.Inactiva()) gerente_.emplace(o.gerente, o.coche);
    }

    // Runs until the player is back at the main menu after the last race. False with `error`.
    bool Jugar(std::string& error) {
        while (!terminado_) {
            std::string escena = engine_.activeSceneName();
            if (escena != escena_) Entrar(escena);
            // The count restarts with each scene, so the limit catches a scene that never moves
            // on, for example because an expected button does not appear.
            if (++frames_escena_ > Limite()) {
                error = "the run stood still in " + escena_ + " for " + std::to_string(frames_escena_) +
                        " frames";
                return false;
            }
            // Checked before acting, so no button is pressed once the run cannot go on.
            if (Detenido(error)) return false;
            Actuar();
            // Leaving here keeps the engine from running one more frame after the last return to
            // the main menu.
            if (terminado_) break;
            Paso();
        }
        return true;
    }

private:
    void Paso() {
        if (!tiempos_) {
            engine_.Step();
            return;
        }
        // Decided before the step, since the step may change the pending scene. A frame spent with
        // a race pending is thus charged to the races and not to the menus.
        bool carrera = EsCarrera(escena_) || EsCarrera(engine_.pendingScene());
        auto inicio = std::chrono::steady_clock::now();
        engine_.Step();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        (carrera ? tiempos_->carreras : tiempos_->menus) += s;
    }

    int Limite() const {
        return EsCarrera(escena_) ? static_cast<int>(SimuladorCarrera::kFramesMaximos)
                                  : SimuladorCampeonato::kFramesMaximosMenu;
    }

    void Entrar(const std::string& escena) {
        escena_ = escena;
        frames_escena_ = 0;
        paso_ = 0;
        // The race just reported gets the scenes visited since the previous return to the menu,
        // this menu included. The menu is then added again below as the first scene of the next
        // race's list.
        if (escena == kMenuPrincipal && pendiente_) {
            escenas_.push_back(escena);
            informe_.races.back().scenes = escenas_;
            pendiente_ = false;
            escenas_.clear();
        }
        escenas_.push_back(escena);
        if (EsCarrera(escena)) {
            // Every race scene gets a new policy, so nothing carries over from the race before.
            // Even "none" gets one, because panels and the tyre menu must still be closed.
            politica_.emplace(opciones_.politica != "none", opciones_.politica == "skilled");
            escena_carrera_ = escena;
        }
        // Each visit to the result scene is recorded once, although ActuarResultado runs there on
        // many frames.
        if (escena == kResultado) resultado_registrado_ = false;
    }

    // A save the disk refused leaves the game on its notice, and a race scene without its circuit
    // has no race: the run cannot go on from either.
    bool Detenido(std::string& error) const {
        if (AvisoAbierto(PanelGuardadoFallido::kNombre)) {
            error = "the career could not be saved: " + engine::PreferenceStore::Current().last_error();
            return true;
        }
        // A missing GameLogic counts as a failure only from the scene's second frame on.
        if (EsCarrera(escena_) && frames_escena_ > 1 && !engine_.Find("GameLogic")) {
            error = "the race scene " + escena_ + " could not be built";
            return true;
        }
        return false;
    }

    bool AvisoAbierto(const std::string& nombre) const {
        for (engine::GameObject* o : engine_.AllObjects())
            if (o->name == nombre && o->activeInHierarchy()) return true;
        return false;
    }

    void Actuar() {
        // Let the scene's components start before anything is pressed.
        if (frames_escena_ < 2 || Utilidades::cargando_escena || !engine_.pendingScene().empty()) {
            // The race policy does not share the wait: it runs on the first frame and while
            // another scene is pending as well. The speed orders do wait.
            if (EsCarrera(escena_) && politica_) politica_->Aplicar(engine_);
            return;
        }
        // Between races the manager goes round the scenes it buys in before anything else happens.
        if (escena_ != kMenuPrincipal && Gestionando() && gerente_->ActuarEscena(engine_, escena_)) return;
        if (escena_ == kMenuPrincipal) {
            // jugadas_ already rises on the result scene, but the run ends only here, once the
            // last race's scene list has been closed by Entrar.
            if (jugadas_ >= carreras_) {
                terminado_ = true;
                return;
            }
            ActuarMenuPrincipal();
        } else if (escena_ == kPrevia) {
            ActuarPrevia();
        } else if (EsCarrera(escena_)) {
            // Entrar has created the policy by the time a race scene is acted on, so it is used
            // without a test.
            politica_->Aplicar(engine_);
            ordenes_.Aplicar(engine_);
        } else if (escena_ == kResultado) {
            ActuarResultado();
        } else if (escena_ == kDesarrollo) {
            // A worn car opens on its repairs; the way back is on the garage panel.
            if (Pulsar("BotonCerrarPaneles")) return;
            Pulsar("CodigoBotonAtras");
        }
    }

    // Panels the hub opens by itself (language on a first launch, the mode choice on the first
    // visit of a run, a tip) are answered first: the mode card of the car, then their close.
    void ActuarMenuPrincipal() {
        engine::GameObject* modo = engine_.Find("CanvasMenu/GUIEscena/MenuModoJuego");
        if (modo && paso_ == 0) {
            // Advanced before the press, so the mode card is tried once per visit; if it cannot be
            // pressed, the steps below take over in the same frame.
            ++paso_;
            if (Pulsar("BotonModoJuego_" + std::to_string(opciones_.coche))) return;
        }
        if (Pulsar("BotonCerrarMenus")) return;
        // While the manager reports that it acted, the championship button is held back, so the
        // race waits until the manager has finished.
        if (Gestionando() && gerente_->ActuarMenuPrincipal(engine_)) return;
        Pulsar("BotonEscenaCampeonato");
    }

    void ActuarPrevia() {
        // The list is the same on every frame, as the options do not change. paso_ advances only
        // when a press succeeds, so a button that is not ready is tried again on the next frame.
        // Without a difficulty the list has three steps, with one it has four. Past the end
        // nothing is pressed.
        std::vector<std::string> pasos = {"BotonContinuar"};
        if (opciones_.dificultad)
            pasos.push_back("BotonSeleccionDificultad_" + std::to_string(*opciones_.dificultad));
        pasos.push_back("BotonMenuDificultad");
        pasos.push_back("BotonIniciarCarrera");
        if (paso_ < static_cast<int>(pasos.size()) && Pulsar(pasos[static_cast<std::size_t>(paso_)])) ++paso_;
    }

    void ActuarResultado() {
        auto* control = engine_.Find("LogicaEscenaResultadoEtapa");
        auto* logica = control ? control->GetComponent<LogicaEscenaResultadoEtapa>() : nullptr;
        if (!logica) return;
        // The result is recorded before any button of the scene is pressed.
        if (!resultado_registrado_) Registrar(*logica);
        if (Pulsar("CerrarPaneles")) return;
        // The size before the press marks where the new achievements begin: with 2 before and 5
        // after, the last 3 are added to the report.
        std::size_t antes = logica->script_gestion_logros_desbloqueados->logros_desbloqueados.size();
        if (!Pulsar("BotonContinuar")) return;
        const std::vector<int>& logros = logica->script_gestion_logros_desbloqueados->logros_desbloqueados;
        informe_.achievements.insert(informe_.achievements.end(), logros.begin() + static_cast<long>(antes),
                                     logros.end());
    }

    void Registrar(const LogicaEscenaResultadoEtapa& logica) {
        resultado_registrado_ = true;
        const LiquidacionCarrera::Resultado& r = logica.resultado;
        InformeCampeonato::Carrera c;
        c.index = r.carrera;
        c.scene = escena_carrera_;
        c.circuit = DatosGenerales::NombreCircuito(r.coche, r.carrera);
        c.laps = DatosGenerales::numero_vueltas_circuito;
        // The result counts places from 0 and the report from 1, so the winner is 1.
        c.position = r.posicion + 1;
        c.retired = r.abandono;
        c.points = r.puntos_conseguidos;
        c.best_lap = DatosGenerales::mejor_tiempo_vuelta;
        c.money_before = r.dinero_antes;
        c.money_after = r.dinero_despues;
        c.sponsor_stage = r.dinero_etapa_completada;
        c.sponsor_objective = r.dinero_objetivo_patrocinador;
        c.position_money = r.dinero_etapa_por_posicion;
        c.team_expenses = r.gastos_equipo;
        c.driver_salary = r.gastos_piloto;
        // The two end-of-season amounts are added together and reported only with the race that
        // closes a championship.
        c.championship_prizes =
            r.final_campeonato ? r.dinero_campeonato_finalizado + r.dinero_campeonato_ganado : 0;
        c.experience = r.experiencia;
        c.wear = r.mantenimiento;
        c.counter_after = DatosGenerales::GetCarreraActual(r.coche);
        c.history = HistorialInforme::Desde(DatosGenerales::historial_carrera);
        // The purchases are collected for this race before the manager is told its position and
        // starts a new round.
        if (gerente_) {
            c.purchases = gerente_->TomarCompras();
            gerente_->NuevaRonda(c.position);
        }
        // The race must be in the report before the season is closed, because CerrarTemporada
        // works out the season's length from the number of races there.
        informe_.races.push_back(c);
        if (r.final_campeonato) {
            informe_.champion = Campeon(r);
            CerrarTemporada(Tabla(r.array_puntuaciones_totales), informe_.champion, r.dinero_despues);
        }
        // After the last race this makes Gestionando false, so the manager buys nothing more.
        // pendiente_ tells Entrar that this race still needs its scenes.
        ++jugadas_;
        pendiente_ = true;
    }

public:
    // The season that ends with the last race reported (from the first race after the last one closed).
    void CerrarTemporada(std::vector<InformeCampeonato::Fila> tabla, std::optional<std::string> campeon,
                         int dinero) {
        InformeCampeonato::Temporada t;
        // A season starts where the one before it ended: after one of 24 races the next starts at
        // index 24, and with 30 races reported it has 6.
        t.primera_carrera = informe_.seasons.empty() ? 0
                                                     : informe_.seasons.back().primera_carrera +
                                                           informe_.seasons.back().numero_carreras;
        t.numero_carreras = static_cast<int>(informe_.races.size()) - t.primera_carrera;
        // With no race since the last closed season there is nothing to add, so the closing call
        // at the end of a run does not create an empty season.
        if (t.numero_carreras <= 0) return;
        t.standings = std::move(tabla);
        t.champion = std::move(campeon);
        t.money_end = dinero;
        informe_.seasons.push_back(std::move(t));
    }

private:
    bool Gestionando() const { return gerente_ && jugadas_ < carreras_; }

    // The player on a shared top total, else the best rival (the lower slot on a tie).
    static std::string Campeon(const LiquidacionCarrera::Resultado& r) {
        if (r.campeon) return DatosPilotos::GetNombrePilotoPlayer();
        const auto& t = r.array_puntuaciones_totales;
        // The first of equal maxima is returned, which gives the lower slot. The search includes
        // slot 0, so it needs r.campeon to be set whenever the player has the top total; otherwise
        // the rival index would be -1.
        auto mejor = std::max_element(t.begin(), t.end());
        return DatosPilotos::GetNombresPilotosIA(static_cast<int>(mejor - t.begin()) - 1);
    }

    // False means either that no such button can be pressed now or that the press was refused;
    // callers then try something else or wait for the next frame.
    bool Pulsar(const std::string& nombre) {
        engine::Button* b = Boton(engine_, nombre);
        return b && b->Press();
    }

    // The engine, the options and the report are held by reference and must outlive the Conductor.
    engine::Engine& engine_;
    const OpcionesCampeonato& opciones_;
    InformeCampeonato& informe_;
    int carreras_;
    SimuladorCampeonato::Tiempos* tiempos_;
    std::string escena_;
    std::string escena_carrera_;
    int frames_escena_ = 0;
    // Shared by the main menu and the preview, each with its own meaning for it; Entrar sets it
    // back to 0 on every change of scene.
    int paso_ = 0;
    int jugadas_ = 0;
    bool pendiente_ = false;
    bool resultado_registrado_ = false;
    bool terminado_ = false;
    std::vector<std::string> escenas_;
    std::optional<PoliticaPiloto> politica_;
    std::optional<GerenteEquipo> gerente_;
    // Initialised from opciones_, so it must stay declared after it: members are built in the
    // order of their declaration.
    OrdenesVelocidad ordenes_{opciones_.velocidad, opciones_.saltar_en};
};

bool AbrirCarrera(const OpcionesCampeonato& o, std::string& error) {
    if (o.directorio_datos.empty()) {
        // A fresh career of its own, so a run never touches the player's.
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        return true;
    }
    return engine::PreferenceStore::OpenCurrentInDataDirectory(o.directorio_datos, error);
}

void Clasificacion(int coche, InformeCampeonato& informe) {
    informe.standings = Tabla(LiquidacionCarrera::CalcularPuntuacionTotal(coche));
}
}  // namespace

// These values are static and outlive the engine, so a second run in the same process would
// otherwise start from what the first one left.
void SimuladorCampeonato::ReiniciarEstadoDeEjecucion() {
    SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    LiquidacionCarrera::carrera_en_juego.reset();
    LiquidacionCarrera::ultima_liquidacion.reset();
    DatosGenerales::modo = TipoModo::carrera;
    DatosGenerales::campeonato_ganado = false;
    DatosGenerales::venimos_de_configuracion_coche = false;
    DatosGenerales::gastos_actuales_equipo = 0;
    DatosGenerales::panel_modo_juego_mostrado_inicio = false;
}

int SimuladorCampeonato::Ejecutar(const OpcionesCampeonato& opciones, InformeCampeonato& informe,
                                  std::string& error, Tiempos* tiempos) {
    auto inicio = std::chrono::steady_clock::now();
    // Opened before anything else is set up, so a failure here leaves nothing to undo.
    if (!AbrirCarrera(opciones, error)) return 2;
    ReiniciarEstadoDeEjecucion();
    engine::Engine engine(opciones.semilla);
    engine::SoundLibrary::RegisterAll(engine.audio());
    CatalogoEscenas::Registrar(engine);
    // With a data directory every race is kept as a replay there.
    if (!opciones.directorio_datos.empty())
        GrabadoraRepeticion::Activar(engine, engine::DataDirectory::Resolve(opciones.directorio_datos),
                                     opciones.semilla, opciones.version);
    bool completo = Jugar(engine, opciones, informe, tiempos, error);
    std::string error_repeticion;
    // Recording is ended even when the run failed, which is why this call comes first in the
    // condition. Its error is reported only for a complete run, so that it does not replace the
    // one that stopped the run.
    if (!GrabadoraRepeticion::Desactivar(error_repeticion) && completo) {
        error = error_repeticion;
        return 1;
    }
    // Set before the return below, so a run that stopped part-way also reports its time.
    informe.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!completo) return 1;
    // Any write the disk refused on the way (a menu's, say) leaves the career short of the report.
    if (const engine::PreferenceStore& tienda = engine::PreferenceStore::Current(); tienda.write_failed()) {
        error = "the career could not be saved: " + tienda.last_error();
        return 1;
    }
    return 0;
}

bool SimuladorCampeonato::Jugar(engine::Engine& engine, const OpcionesCampeonato& opciones,
                                InformeCampeonato& informe, Tiempos* tiempos, std::string& error) {
    DatosCoches::SetCocheSeleccionado(opciones.coche);
    int contador = DatosGenerales::GetCarreraActual(opciones.coche);
    // A season has 24 races. A counter of 5 leaves 19, while one outside 0 to 23 stands for a
    // whole season ahead.
    int restantes = contador > 23 || contador < 0 ? 24 : 24 - contador;
    informe = InformeCampeonato{};
    informe.seed = opciones.semilla;
    informe.car = opciones.coche;
    informe.difficulty = opciones.dificultad.value_or(DatosGenerales::GetDificultad());
    informe.manager = opciones.gerente.nombre;
    informe.varias_temporadas = opciones.temporadas > 1;
    // An explicit number of races wins over the seasons. Otherwise the season under way is
    // finished and full ones follow: with 19 left and 3 seasons, 19 + 48 = 67 races.
    const int carreras = opciones.carreras.value_or(restantes + 24 * (opciones.temporadas - 1));
    Conductor conductor(engine, opciones, informe, carreras, tiempos);
    engine.LoadScene(kMenuPrincipal);
    bool completo = conductor.Jugar(error);
    // Worked out even when the run failed, so a partial report still has its standings.
    Clasificacion(opciones.coche, informe);
    // A run that stopped part-way through a championship ends with that season open.
    conductor.CerrarTemporada(
        informe.standings, std::nullopt,
        informe.races.empty() ? DatosGenerales::GetDinero() : informe.races.back().money_after);
    informe.game_seconds = engine.clock().timeExact();
    return completo;
}
