/*
 * Runs the game's scenes on an engine and a fresh in-memory store of its own, and puts the earlier
 * store back at the end. Open loads a scene and steps it once, after which Buttons can read the
 * UI's text dump for what may be pressed.
 */
#include "GameSession.h"

#include <sstream>

#include "career/DatosGenerales.h"
#include "platform/KeyBindings.h"
#include "platform/SoundLibrary.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/Utilidades.h"
#include "sim/SimuladorCampeonato.h"
#include "texts/TextoJuego.h"

// `previous_` is declared before `engine_`, so the stores are swapped before the engine is built.
GameSession::GameSession(std::uint64_t seed)
    : previous_(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())), engine_(seed) {
    ResetSceneState();
    engine::SoundLibrary::RegisterAll(engine_.audio());
    CatalogoEscenas::Registrar(engine_);
}

GameSession::~GameSession() {
    ResetSceneState();
    engine::KeyBindings::Clear();
    engine::PreferenceStore::SetCurrent(std::move(previous_));
}

void GameSession::ResetSceneState() {
    // These are statics that outlive a session's engine, so each one must be put back by hand.
    SimuladorCampeonato::ReiniciarEstadoDeEjecucion();
    DatosGenerales::traspaso.Reset();
    DatosGenerales::reproducir_musica_menus = true;
    Utilidades::cargando_escena = false;
    TextoJuego::EstablecerIdioma(TextoJuego::idioma_espanol);
}

const std::vector<std::string>& GameSession::SceneNames() {
    static const std::vector<std::string> names = [] {
        engine::Engine catalogue(1);
        CatalogoEscenas::Registrar(catalogue);
        return catalogue.SceneNames();
    }();
    return names;
}

void GameSession::Open(const std::string& scene) {
    CatalogoEscenas::PrepararEscenaDirecta();
    engine_.LoadScene(scene);
    automation_.StepFrames(1);
}

std::vector<std::string> GameSession::Buttons() const {
    constexpr std::string_view kButton = "button ";
    constexpr std::string_view kInteractable = ": interactable";
    std::vector<std::string> paths;
    std::istringstream dump(automation_.DumpUi());
    // Relies on the dump's exact wording: "button A/B: interactable" yields "A/B". The prefix and
    // suffix cannot overlap, so the length never wraps below zero.
    for (std::string line; std::getline(dump, line);)
        if (line.starts_with(kButton) && line.ends_with(kInteractable))
            paths.push_back(line.substr(kButton.size(), line.size() - kButton.size() - kInteractable.size()));
    return paths;
}
