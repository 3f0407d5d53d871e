// The game: parses the command line, opens the career store, registers the scenes and runs them in a
// window or headless.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BuildVersion.h"
#include "SceneListing.h"
#include "ads/ServiciosPublicidad.h"
#include "art/EscenaVisor.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSizeLimit.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Script.h"
#include "platform/SoundLibrary.h"
#include "platform/null/HeadlessDriver.h"
#include "race_ui/ConstructorHUDCarrera.h"
#include "scenes/AvisoCircuitoNoCargado.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/Repeticion.h"
#include "scenes/ReproductorRepeticion.h"
#include "settings/AjustesJuego.h"
#ifdef PADDOCK_HAS_WINDOW
#include "platform/sdl/WindowDriver.h"
#endif

namespace {
std::vector<engine::ExtraOption> GameOptions() {
    std::vector<engine::ExtraOption> names = EscenaVisor::OpcionesLinea();
    names.emplace_back("replay",
                       "FILE: plays a race again from its replay (from the data directory's replays/ "
                       "folder), then quits; the career is neither read nor written");
    names.emplace_back(
        "config-dir",
        "the folder of settings.ini (default $XDG_CONFIG_HOME/paddock, else ~/.config/paddock)");
#ifdef PADDOCK_HAS_WINDOW
    for (const auto& n : engine::sdl::WindowOptions::ExtraOptions()) names.push_back(n);
#endif
    return names;
}

#ifdef PADDOCK_HAS_WINDOW
using WindowChoice = std::optional<engine::sdl::WindowOptions>;
#else
using WindowChoice = std::optional<int>;  // no window in this build
#endif

int Refuse(const std::string& message) {
    std::fprintf(stderr, "paddock: %s\n", message.c_str());
    return 2;
}

// The window options are checked even for a headless run, so a bad one is never silently ignored.
bool CheckWindow(const engine::LaunchOptions& options, WindowChoice& window, std::string& error) {
#ifdef PADDOCK_HAS_WINDOW
    window = engine::sdl::WindowOptions::FromLaunch(options, error);
    if (window && !options.headless && engine::sdl::WindowOptions::NoDisplay()) {
        error = "no display (no X11 or Wayland, SDL_VIDEODRIVER unset); run with --headless";
        return false;
    }
    return window.has_value();
#else
    (void)options, (void)error;
    window = 0;
    return true;
#endif
}

// Why a picture could not be saved at `path` (no such folder, a folder in its place); empty when
// it can be tried.
std::string PictureProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "cannot save a screenshot at " + path + ": it is a directory";
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "cannot save a screenshot at " + path + ": no folder " + folder.string();
    return {};
}

// Reads --script, and checks where its pictures and --screenshot's go, before anything is written.
bool CheckScript(const engine::LaunchOptions& options, std::optional<engine::Script>& script,
                 std::string& error) {
    if (!options.screenshot.empty()) error = PictureProblem(options.screenshot);
    if (!error.empty()) return false;
    if (options.script.empty()) return true;
    script = engine::Script::Load(options.script, error);
    if (!script) return false;
    for (const auto& step : script->steps())
        if (step.action == "screenshot") {
            error = PictureProblem(step.target);
            if (!error.empty()) {
                error.insert(0, options.script + ": script line " + std::to_string(step.line) + ": ");
                return false;
            }
        }
    return true;
}

// Runs the game from its first scene in a window when one is built and wanted, else headless. The
// window opens before the scene is built, so the scene lays itself out for the window's size.
int RunGame(engine::Engine& game, const engine::LaunchOptions& options, const WindowChoice& window,
            const std::string& first, std::optional<engine::Script> script) {
#ifdef PADDOCK_HAS_WINDOW
    if (!options.headless)
        return engine::sdl::WindowDriver::Run(game, options, *window, first, std::move(script));
#else
    (void)window;
    if (!options.headless) engine::Log::Info("this build has no window; running headless");
#endif
    game.LoadScene(first);
    return engine::HeadlessDriver::Run(game, options, std::move(script));
}

// A run that could not save the career fails, whatever else went well.
int Finish(int status) {
    const engine::PreferenceStore& store = engine::PreferenceStore::Current();
    if (status != 0 || !store.write_failed()) return status;
    std::fprintf(stderr, "paddock: the career could not be saved: %s\n", store.last_error().c_str());
    return 1;
}

// --replay: the file is read and its race run headless first, so a replay that no longer gives
// its race says so instead of showing another one. Exit status 2 and nothing written on any fault.
std::optional<Repeticion> CheckReplay(const std::string& file, std::string& error) {
    std::optional<Repeticion> replay = Repeticion::Leer(file, error);
    if (replay && !ReproductorRepeticion::Verificar(*replay, error)) {
        error = file + ": " + error;
        return std::nullopt;
    }
    return replay;
}

std::string ConfigDir(const engine::LaunchOptions& options) {
    auto it = options.extra.find("config-dir");
    return it == options.extra.end() ? std::string() : it->second;
}

// The player's settings: read (or made) in their folder, the window opened as they say unless the
// command line says otherwise, and the break panels put in or taken out when they change. A folder
// that cannot be written was said so; the game runs on with the defaults.
void OpenSettings(engine::Engine& game, const engine::LaunchOptions& options, WindowChoice& window) {
    AjustesJuego::Abrir(ConfigDir(options));
    AjustesJuego::al_cambiar_paneles_descanso = [&game, no_ads = options.noAds] {
        ServiciosPublicidad::Instalar(game, ServiciosPublicidad::IntersticialesActivados(no_ads));
    };
#ifdef PADDOCK_HAS_WINDOW
    const AjustesJuego::Valores& v = AjustesJuego::valores();
    if (!options.extra.contains("window")) {
        window->width = v.ancho_ventana;
        window->height = v.alto_ventana;
    }
    if (!options.extra.contains("fullscreen")) window->fullscreen = v.pantalla_completa;
    window->vsync = v.sincronizacion_vertical;
    // The panel shows the window as it opens.
    AjustesJuego::SetVentanaDeArranque(window->fullscreen, window->width, window->height);
#else
    (void)window;
#endif
}

std::uint64_t RunSeed(const engine::LaunchOptions& o) {
    if (o.seed) return *o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

int main(int argc, char** argv) {
    engine::FileSizeLimit::ReportInsteadOfDying();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::vector<engine::ExtraOption> kGameOptions = GameOptions();
    auto options = engine::LaunchOptions::Parse(args, kGameOptions, error);
    if (!options) return Refuse(error + "\nRun with --help for more information.");
    if (options->version) {
        std::printf("paddock %s\n", BuildVersion::Text().c_str());
        return 0;
    }
    if (options->help) {
        std::fputs(engine::LaunchOptions::Usage("paddock", kGameOptions).c_str(), stdout);
        return 0;
    }
    engine::Log::SetQuiet(options->quiet);
    // Every argument, and the script, is checked before the career store is opened (or its folder
    // made).
    if (options->extra.contains("config-dir") && ConfigDir(*options).empty())
        return Refuse("--config-dir needs a folder");
    WindowChoice window;
    if (!CheckWindow(*options, window, error)) return Refuse(error);
    std::optional<engine::Script> script;
    if (!CheckScript(*options, script, error)) return Refuse(error);
    std::optional<Repeticion> replay;
    if (auto it = options->extra.find("replay"); it != options->extra.end()) {
        replay = CheckReplay(it->second, error);
        if (!replay) return Refuse(error);
    }
    const std::uint64_t seed = RunSeed(*options);
    engine::Engine game(seed);
    engine::SoundLibrary::RegisterAll(game.audio());
    CatalogoEscenas::Registrar(game);
    if (!EscenaVisor::Registrar(game, *options, error)) return Refuse(error);
    std::string first = replay                   ? replay->escena
                        : options->scene.empty() ? CatalogoEscenas::EscenaInicial()
                                                 : options->scene;
    if (first.empty() || !game.HasScene(first))
        return Refuse("no scene named '" + first + "'; the scenes are:\n" +
                      SceneListing::Text(game.SceneNames()));
    if (script)
        for (const auto& step : script->steps())
            if (step.action == "scene" && !game.HasScene(step.target))
                return Refuse(options->script + ": script line " + std::to_string(step.line) +
                              ": no scene named '" + step.target + "'");
    ConstructorHUDCarrera::mostrar_fps = options->showFps;
    if (replay) {
        // The replay brings its own career values; the career store is not even opened.
        ServiciosPublicidad::Instalar(game, false);
        ReproductorRepeticion::Preparar(game, *replay, ReproductorRepeticion::Vuelta::salir);
        int status = RunGame(game, *options, window, first, std::move(script));
        if (status == 0 && ReproductorRepeticion::Reproduce() == false)
            return Refuse(options->extra.at("replay") + ": " + ReproductorRepeticion::kNoReproduce);
        return status;
    }
    if (!engine::PreferenceStore::OpenCurrentInDataDirectory(options->dataDir, error)) return Refuse(error);
    // Every race the player runs is kept to be watched again.
    GrabadoraRepeticion::Activar(game, engine::DataDirectory::Resolve(options->dataDir), seed,
                                 BuildVersion::Text());
    ServiciosPublicidad::Instalar(game, ServiciosPublicidad::IntersticialesActivados(options->noAds));
    OpenSettings(game, *options, window);
    if (!options->scene.empty()) CatalogoEscenas::PrepararEscenaDirecta();
    int status = RunGame(game, *options, window, first, std::move(script));
    // A race that ended just before the game did is kept too.
    if (!GrabadoraRepeticion::Desactivar(error)) engine::Log::Error(error);
    status = Finish(status);
    // A race whose circuit could not be loaded was said so on screen; the run still failed.
    return status == 0 && AvisoCircuitoNoCargado::circuitos_no_cargados > 0 ? 1 : status;
}
