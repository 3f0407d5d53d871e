// The game: parses the command line, opens the career store, registers the scenes and runs them in a
// window or headless.
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BuildVersion.h"
#include "ads/ServiciosPublicidad.h"
#include "art/EscenaVisor.h"
#include "platform/Engine.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "platform/null/HeadlessDriver.h"
#include "race_ui/ConstructorHUDCarrera.h"
#include "scenes/AvisoCircuitoNoCargado.h"
#include "scenes/CatalogoEscenas.h"
#ifdef PADDOCK_HAS_WINDOW
#include "platform/sdl/WindowDriver.h"
#endif

namespace {
std::vector<engine::ExtraOption> GameOptions() {
    std::vector<engine::ExtraOption> names = EscenaVisor::OpcionesLinea();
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

// Runs the game from its first scene in a window when one is built and wanted, else headless. The
// window opens before the scene is built, so the scene lays itself out for the window's size.
int RunGame(engine::Engine& game, const engine::LaunchOptions& options, const WindowChoice& window,
            const std::string& first) {
#ifdef PADDOCK_HAS_WINDOW
    if (!options.headless) return engine::sdl::WindowDriver::Run(game, options, *window, first);
#else
    (void)window;
    if (!options.headless) engine::Log::Info("this build has no window; running headless");
#endif
    game.LoadScene(first);
    return engine::HeadlessDriver::Run(game, options);
}

std::uint64_t RunSeed(const engine::LaunchOptions& o) {
    if (o.seed) return *o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::vector<engine::ExtraOption> kGameOptions = GameOptions();
    auto options = engine::LaunchOptions::Parse(args, kGameOptions, error);
    if (!options) {
        std::fprintf(stderr, "paddock: %s\nRun with --help for more information.\n", error.c_str());
        return 2;
    }
    if (options->version) {
        std::printf("paddock %s\n", BuildVersion::Text().c_str());
        return 0;
    }
    if (options->help) {
        std::fputs(engine::LaunchOptions::Usage("paddock", kGameOptions).c_str(), stdout);
        return 0;
    }
    engine::Log::SetQuiet(options->quiet);
    // Every argument is checked before the career store is opened (or its folder made).
    WindowChoice window;
    if (!CheckWindow(*options, window, error)) {
        std::fprintf(stderr, "paddock: %s\n", error.c_str());
        return 2;
    }
    engine::Engine game(RunSeed(*options));
    engine::SoundLibrary::RegisterAll(game.audio());
    CatalogoEscenas::Registrar(game);
    if (!EscenaVisor::Registrar(game, *options, error)) {
        std::fprintf(stderr, "paddock: %s\n", error.c_str());
        return 2;
    }
    std::string first = options->scene.empty() ? CatalogoEscenas::EscenaInicial() : options->scene;
    if (first.empty() || !game.HasScene(first)) {
        std::fprintf(stderr, "paddock: no scene named '%s'\n", first.c_str());
        return 2;
    }
    if (!engine::PreferenceStore::OpenCurrentInDataDirectory(options->dataDir, error)) {
        std::fprintf(stderr, "paddock: %s\n", error.c_str());
        return 2;
    }
    ConstructorHUDCarrera::mostrar_fps = options->showFps;
    ServiciosPublicidad::Instalar(game, ServiciosPublicidad::IntersticialesActivados(options->noAds));
    if (!options->scene.empty()) CatalogoEscenas::PrepararEscenaDirecta();
    int status = RunGame(game, *options, window, first);
    // A race whose circuit could not be loaded was said so on screen; the run still failed.
    return status == 0 && AvisoCircuitoNoCargado::circuitos_no_cargados > 0 ? 1 : status;
}
