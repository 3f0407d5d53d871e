#include "platform/sdl/WindowOptions.h"

#include <cstdio>
#include <cstdlib>

#include "platform/LaunchOptions.h"
#include "platform/sdl/FontLocator.h"

namespace engine::sdl {

std::vector<ExtraOption> WindowOptions::ExtraOptions() {
    return {{"font", "a font file or family for the screen texts"},
            {"window", "the window size, WIDTHxHEIGHT"},
            {"fullscreen", "1 for a full-screen window, 0 for a framed one"}};
}

std::optional<WindowOptions> WindowOptions::FromLaunch(const LaunchOptions& launch, std::string& error) {
    WindowOptions w;
    if (auto it = launch.extra.find("font"); it != launch.extra.end()) {
        // Found now, so a bad choice is refused before anything opens.
        std::string file = FontLocator::Find(it->second, false);
        if (file.empty() || !FontLocator::Loadable(file)) {
            error = "--font: no font file or family '" + it->second + "'";
            return std::nullopt;
        }
        w.font = it->second;
    }
    if (auto it = launch.extra.find("window"); it != launch.extra.end()) {
        int a = 0, b = 0;
        char tail = 0;
        if (std::sscanf(it->second.c_str(), "%dx%d%c", &a, &b, &tail) != 2 || a < 64 || b < 64 || a > 16384 ||
            b > 16384) {
            error = "--window needs WIDTHxHEIGHT (64..16384), not '" + it->second + "'";
            return std::nullopt;
        }
        w.width = a;
        w.height = b;
    }
    if (auto it = launch.extra.find("fullscreen"); it != launch.extra.end()) {
        if (it->second != "0" && it->second != "1") {
            error = "--fullscreen needs 0 or 1, not '" + it->second + "'";
            return std::nullopt;
        }
        w.fullscreen = it->second == "1";
    }
    return w;
}

bool WindowOptions::NoDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

}  // namespace engine::sdl
