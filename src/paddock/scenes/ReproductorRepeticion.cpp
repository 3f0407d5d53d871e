/*
 * Swaps the game's live state for that of a recorded race, feeds the recorded commands back step
 * by step, and puts the saved state back at the end. Preparar saves the game and installs the
 * step, scene and button hooks; EmpezarCarrera sets the play stream and clock just before the race
 * is built, and VincularCarrera listens for its close once it is. From there AlEmpezarPaso drives
 * the steps until Terminar. They all share the one Estado behind E(), so a single replay can be
 * held at a time.
 */
#include "scenes/ReproductorRepeticion.h"

#include <memory>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"
#include "race/GameLogic.h"
#include "scenes/Anclas.h"
#include "scenes/EscenaJuego.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/HuellaCarrera.h"
#include "scenes/KitMenus.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/OrdenesPiloto.h"
#include "scenes/Repeticion.h"
#include "texts/TextoJuego.h"

namespace {
constexpr const char* kBotonPausa = "CanvasCarrera/HUD/BotonPausa";
// The seconds the end of a replay stays on screen before the game goes back.
constexpr double kEsperaFinal = 4.0;

struct Estado {
    std::optional<Repeticion> repeticion;
    ReproductorRepeticion::Vuelta vuelta = ReproductorRepeticion::Vuelta::ninguna;
    engine::Engine* engine = nullptr;
    bool empezada = false;
    // Index of the next command to give. It moves on with each one given, so calling
    // AplicarDebidas twice before the same step repeats nothing.
    std::size_t siguiente = 0;
    std::uint64_t paso_inicio = 0;
    // Empty until the race closes. Terminar carries it over its reset, so the verdict can still be
    // read once the replay is over.
    std::optional<bool> reproduce;
    std::optional<double> terminada_en;  // unscaled time the race ended at
    bool pulsando = false;               // the replay itself presses
    bool tecla_dada = false;             // a recorded key waits for its step
    bool salir = false;
    int escucha_paso = -1;
    int escucha_escena = -1;
    std::uint64_t carga_carrera = 0;  // the scene load that built the replay's race
    // The game as it stood before the replay.
    std::unique_ptr<engine::PreferenceStore> tienda_juego;
    ValoresCarrera valores_juego;
    engine::Random::State azar_juego{};
    std::optional<LiquidacionCarrera::Resultado> liquidacion_juego;
    std::string escena_juego;
};

Estado& E() {
    static Estado estado;
    return estado;
}

// The viewer's own control: the race speed.
bool EsControlDeVelocidad(const std::string& ruta) {
    return ruta.ends_with("VelocidadCarrera");
}

// Presses made by the replay itself or from inside an engine frame pass, and so does the speed
// control; the rest are refused. The pause button is refused too but raises `salir`, so the replay
// ends at the next step start and not in the middle of a press.
bool Admitir(engine::Button& boton) {
    Estado& e = E();
    if (e.pulsando || (e.engine && e.engine->inFrame())) return true;
    std::string ruta = boton.gameObject().path();
    if (EsControlDeVelocidad(ruta)) return true;
    if (ruta == kBotonPausa && e.empezada) e.salir = true;
    return false;
}

void Dar(engine::Engine& engine, const Repeticion::Orden& orden) {
    Estado& e = E();
    if (orden.tipo == "key") {
        engine::Input::KeyDown(orden.objetivo);
        e.tecla_dada = true;
    } else if (orden.tipo == "order") {
        // A name OrdenesPiloto does not know is skipped, and the replay goes on.
        if (auto o = OrdenesPiloto::DesdeNombre(orden.objetivo))
            OrdenesPiloto::Ejecutar(engine, *o, orden.valor);
    } else if (!EsControlDeVelocidad(orden.objetivo)) {
        engine::GameObject* objeto = engine.Find(orden.objetivo);
        auto* boton = objeto ? objeto->GetComponent<engine::Button>() : nullptr;
        // Raised so that Admitir lets this press through, and lowered straight after so the
        // viewer's own presses are judged again.
        e.pulsando = true;
        if (boton) boton->Press();
        e.pulsando = false;
    }
}

void AlEmpezarPaso() {
    Estado& e = E();
    if (!e.engine || !e.empezada) return;
    engine::Engine& engine = *e.engine;
    bool quit = e.vuelta == ReproductorRepeticion::Vuelta::salir;
    // Counted in unscaled time, so the race speed does not change the wait: a race closed at 100.0
    // is left at the first step that starts at 104.0 or later. With Vuelta::ninguna the elapsed
    // time alone ends nothing.
    bool tiempo_cumplido =
        e.terminada_en && engine.clock().unscaledTimeExact() >= *e.terminada_en + kEsperaFinal;
    if (e.salir ||
        (tiempo_cumplido && (quit || e.vuelta == ReproductorRepeticion::Vuelta::escena_anterior))) {
        ReproductorRepeticion::Terminar(engine);
        return;
    }
    // The viewer's End would skip a race the player watched.
    if (!e.tecla_dada) engine::Input::Release("End");
    // Cleared before the due commands are given, because Dar may raise it again for a key handed
    // over now.
    e.tecla_dada = false;
    ReproductorRepeticion::AplicarDebidas(engine);
}

// Another scene replacing the replay's race (a script's step, say) ends the replay there and then,
// so nothing after it runs on the replay's career values.
void AlCargarEscena() {
    // Loads before the race has started are ignored, and so is the race's own, known by the count
    // EmpezarCarrera stored. Setting `vuelta` to ninguna keeps Terminar from loading the old scene
    // over the one that has just arrived.
    Estado& e = E();
    if (!e.engine || !e.empezada || e.engine->sceneLoads() == e.carga_carrera) return;
    e.vuelta = ReproductorRepeticion::Vuelta::ninguna;
    ReproductorRepeticion::Terminar(*e.engine);
}

// Over the race: that it is a replay, and later whether it still gives the race it recorded.
engine::Text* Rotulo(engine::Engine& engine, const std::string& nombre, const std::string& texto, float y) {
    engine::GameObject* lienzo = engine.Find("CanvasCarrera");
    if (!lienzo) return nullptr;
    return KitMenus::Texto(lienzo, nombre, texto, 40, anclas::kArriba, {0, y}, {1500, 60},
                           engine::Text::Align::MiddleCenter, KitMenus::kResalte);
}

void AlCerrarCarrera(engine::Engine& engine, const GameLogic& game_logic) {
    Estado& e = E();
    if (!e.repeticion || e.reproduce) return;
    // Takes the steps since the race began, not the engine's frame number, which depends on what
    // ran before: a start at frame 9000 and a close at 9500 pass 500.
    std::uint64_t h =
        HuellaCarrera::Calcular(engine, game_logic, engine.clock().frameCount() - e.paso_inicio);
    e.reproduce = h == e.repeticion->huella;
    e.terminada_en = engine.clock().unscaledTimeExact();
    if (*e.reproduce) return;
    engine::Log::Error(TextoJuego::aviso_repeticion_no_reproducible);
    Rotulo(engine, "AvisoRepeticionNoReproducible", TextoJuego::aviso_repeticion_no_reproducible, -200);
}
}  // namespace

bool ReproductorRepeticion::VerDeNuevo(engine::Engine& engine, const std::string& archivo,
                                       std::string& error) {
    std::optional<Repeticion> r = Repeticion::Leer(archivo, error);
    if (!r || !engine.HasScene(r->escena)) {
        if (r) error = archivo + ": it names no race scene of this version";
        return false;
    }
    // Must come before LoadScene: EmpezarCarrera does nothing unless a replay is already held.
    Preparar(engine, *r, Vuelta::escena_anterior);
    engine.LoadScene(r->escena);
    return true;
}

void ReproductorRepeticion::Preparar(engine::Engine& engine, const Repeticion& r, Vuelta vuelta) {
    Estado& e = E();
    e = Estado{};
    e.repeticion = r;
    e.vuelta = vuelta;
    e.engine = &engine;
    // The game's own values are taken here, before the replay's overwrite them further down; the
    // other order would save the replay's values as the game's.
    e.valores_juego = ValoresCarrera::Capturar();
    e.azar_juego = engine.random().state();
    e.liquidacion_juego = LiquidacionCarrera::ultima_liquidacion;
    e.escena_juego = engine.activeSceneName();
    auto tienda = engine::PreferenceStore::OpenInMemory();
    tienda->SetMany(r.carrera);
    // SetCurrent gives back the store that was in place, which is owned here until Terminar
    // reinstates it.
    e.tienda_juego = engine::PreferenceStore::SetCurrent(std::move(tienda));
    r.valores.Restablecer();
    e.escucha_paso = engine.OnStepStarting([] { AlEmpezarPaso(); });
    e.escucha_escena = engine.OnSceneLoaded([](const std::string&) { AlCargarEscena(); });
    engine::Button::SetPressGate(Admitir);
}

bool ReproductorRepeticion::Activa() {
    return E().repeticion.has_value();
}

// Acts once per replay, and only for the recorded scene on the engine it was prepared for. The
// values are put in place a second time because whatever ran since Preparar may have changed them,
// as it may have drawn from the random stream or moved the clock.
void ReproductorRepeticion::EmpezarCarrera(engine::Engine& engine, const std::string& escena) {
    Estado& e = E();
    if (!e.repeticion || e.engine != &engine || e.empezada || escena != e.repeticion->escena) return;
    const Repeticion& r = *e.repeticion;
    engine.random().SetState(r.azar);
    engine.clock().SetTime(r.tiempo, r.tiempo_sin_escala);
    engine.clock().SetTimeScale(r.escala_tiempo);
    r.valores.Restablecer();
    e.paso_inicio = engine.clock().frameCount();
    e.carga_carrera = engine.sceneLoads();
    e.empezada = true;
}

void ReproductorRepeticion::VincularCarrera(engine::Engine& engine) {
    Estado& e = E();
    if (!e.empezada || e.engine != &engine) return;
    engine::GameObject* logica = engine.Find("GameLogic");
    GameLogic* game_logic = logica ? logica->GetComponent<GameLogic>() : nullptr;
    if (!game_logic) return;
    game_logic->carrera_cerrada.Suscribir([&engine, game_logic] { AlCerrarCarrera(engine, *game_logic); });
    Rotulo(engine, "RotuloRepeticion", TextoJuego::titulo_repeticion, -130);
}

void ReproductorRepeticion::AplicarDebidas(engine::Engine& engine) {
    Estado& e = E();
    if (!e.repeticion || !e.empezada || e.engine != &engine) return;
    // Steps since the race began: with a start at frame 500, frame 620 gives 120, and commands
    // marked 120 or less are due. The list has to be in step order, since the first command not
    // yet due holds back those behind it.
    std::uint64_t paso = engine.clock().frameCount() - e.paso_inicio;
    const auto& ordenes = e.repeticion->ordenes;
    while (e.siguiente < ordenes.size() && ordenes[e.siguiente].paso <= paso && E().repeticion)
        Dar(engine, ordenes[e.siguiente++]);
}

std::optional<bool> ReproductorRepeticion::Reproduce() {
    return E().reproduce;
}

void ReproductorRepeticion::Terminar(engine::Engine& engine) {
    Estado& e = E();
    // A second call finds nothing to undo, so Verificar can call this even when AlCargarEscena has
    // already ended the replay.
    if (!e.repeticion) return;
    if (e.engine == &engine) {
        engine.RemoveStepStartingListener(e.escucha_paso);
        engine.RemoveSceneLoadedListener(e.escucha_escena);
    }
    engine::Input::Release("End");
    engine::PreferenceStore::SetCurrent(std::move(e.tienda_juego));
    e.valores_juego.Restablecer();
    engine.random().SetState(e.azar_juego);
    LiquidacionCarrera::ultima_liquidacion = e.liquidacion_juego;
    // Copied out because the reset below wipes them. The reset comes before Quit and LoadScene, so
    // whatever those set off finds no replay active.
    Vuelta vuelta = e.vuelta;
    std::string escena = e.escena_juego;
    std::optional<bool> reproduce = e.reproduce;
    e = Estado{};
    e.reproduce = reproduce;
    GrabadoraRepeticion::InstalarPuerta();
    if (vuelta == Vuelta::salir) engine.Quit();
    if (vuelta == Vuelta::escena_anterior && !escena.empty()) engine.LoadScene(escena);
}

bool ReproductorRepeticion::Verificar(const Repeticion& r, std::string& error) {
    bool reproduce = false;
    {
        engine::Engine engine(r.semilla);
        EscenaJuego::RegistrarEscenas(engine);
        // Vuelta::ninguna, so that Terminar neither quits nor loads a scene in this short-lived
        // engine.
        Preparar(engine, r, Vuelta::ninguna);
        engine.LoadScene(r.escena);
        // Two hours of steps at most, as a headless run.
        for (std::uint64_t i = 0; i < 60ull * 60 * 120 && !Reproduce() && Activa(); ++i) {
            engine.Step();
            engine::Input::EndStep();
        }
        // No verdict counts as a failure: either the step limit ran out or another scene ended the
        // replay before the race closed.
        reproduce = Reproduce().value_or(false);
        Terminar(engine);
    }
    if (!reproduce) error = kNoReproduce;
    return reproduce;
}
