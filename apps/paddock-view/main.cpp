// paddock-view: the art kit and renderer on their own (scene "Visor"), in a window or headless.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "art/EscenaVisor.h"
#include "platform/Engine.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/SoundLibrary.h"
#include "platform/null/HeadlessDriver.h"
#include "platform/sdl/WindowDriver.h"

namespace {
bool ReadInt(const engine::LaunchOptions& o, const std::string& key, int lo, int hi, int& out, std::string& error) {
    auto it = o.extra.find(key);
    if (it == o.extra.end()) return true;
    int v = 0;
    auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    if (ec != std::errc{} || p != it->second.data() + it->second.size() || v < lo || v > hi) {
        error = "--" + key + " needs a whole number " + std::to_string(lo) + ".." + std::to_string(hi) + ", not '" +
                it->second + "'";
        return false;
    }
    out = v;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> extra = engine::sdl::WindowOptions::ExtraOptionNames();
    extra.insert(extra.end(), {"circuit", "clima", "coche"});
    std::string error;
    auto launch = engine::LaunchOptions::Parse(args, extra, error);
    if (!launch) {
        std::fprintf(stderr, "paddock-view: %s\n%s", error.c_str(), engine::LaunchOptions::Usage("paddock-view", extra).c_str());
        return 2;
    }
    if (launch->help) {
        std::fputs(engine::LaunchOptions::Usage("paddock-view", extra).c_str(), stdout);
        return 0;
    }
    EscenaVisor::Opciones visor;
    if (!ReadInt(*launch, "circuit", 0, 47, visor.circuito, error) || !ReadInt(*launch, "clima", 0, 2, visor.clima, error) ||
        !ReadInt(*launch, "coche", 0, 2, visor.coche, error)) {
        std::fprintf(stderr, "paddock-view: %s\n", error.c_str());
        return 2;
    }
    auto window = engine::sdl::WindowOptions::FromLaunch(*launch, error);
    if (!window) {
        std::fprintf(stderr, "paddock-view: %s\n", error.c_str());
        return 2;
    }
    engine::Log::SetQuiet(launch->quiet);
    engine::Engine engine(launch->seed.value_or(1));
    engine::SoundLibrary::RegisterAll(engine.audio());
    EscenaVisor::Registrar(engine, visor);
    std::string scene = launch->scene.empty() ? "Visor" : launch->scene;
    if (!engine.LoadScene(scene)) {
        std::fprintf(stderr, "paddock-view: no scene '%s'\n", scene.c_str());
        return 2;
    }
    if (launch->headless) return engine::HeadlessDriver::Run(engine, *launch);
    return engine::sdl::WindowDriver::Run(engine, *launch, *window);
}
