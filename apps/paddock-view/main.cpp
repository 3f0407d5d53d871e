// paddock-view: the art kit and renderer on their own (scene "Visor"), in a window or headless.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "art/EscenaVisor.h"
#include "platform/Engine.h"
#include "platform/FileSizeLimit.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/Script.h"
#include "platform/SoundLibrary.h"
#include "platform/null/HeadlessDriver.h"
#include "platform/sdl/WindowDriver.h"

int main(int argc, char** argv) {
    engine::FileSizeLimit::ReportInsteadOfDying();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<engine::ExtraOption> extra = engine::sdl::WindowOptions::ExtraOptions();
    for (const auto& n : EscenaVisor::OpcionesLinea()) extra.push_back(n);
    std::string error;
    auto launch = engine::LaunchOptions::Parse(args, extra, error);
    if (!launch) {
        std::fprintf(stderr, "paddock-view: %s\nRun with --help for more information.\n", error.c_str());
        return 2;
    }
    if (launch->help) {
        std::fputs(engine::LaunchOptions::Usage("paddock-view", extra).c_str(), stdout);
        return 0;
    }
    auto window = engine::sdl::WindowOptions::FromLaunch(*launch, error);
    if (!window) {
        std::fprintf(stderr, "paddock-view: %s\n", error.c_str());
        return 2;
    }
    engine::Log::SetQuiet(launch->quiet);
    std::optional<engine::Script> script;
    if (!launch->script.empty() && !(script = engine::Script::Load(launch->script, error))) {
        std::fprintf(stderr, "paddock-view: %s\n", error.c_str());
        return 2;
    }
    engine::Engine engine(launch->seed.value_or(1));
    engine::SoundLibrary::RegisterAll(engine.audio());
    if (!EscenaVisor::Registrar(engine, *launch, error)) {
        std::fprintf(stderr, "paddock-view: %s\n", error.c_str());
        return 2;
    }
    std::string scene = launch->scene.empty() ? "Visor" : launch->scene;
    if (!engine.LoadScene(scene)) {
        std::fprintf(stderr, "paddock-view: no scene '%s'\n", scene.c_str());
        return 2;
    }
    if (launch->headless) return engine::HeadlessDriver::Run(engine, *launch, std::move(script));
    return engine::sdl::WindowDriver::Run(engine, *launch, *window, {}, std::move(script));
}
