#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/LaunchOptions.h"

namespace engine::sdl {

// How the window opens. The game's command line fills it through FromLaunch.
struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Paddock";
    bool fullscreen = false;
    std::string font;  // file path or family; empty = PADDOCK_FONT or DejaVu Sans
    bool vsync = true;
    bool stats = false;  // frame-time overlay from the start (F3 toggles it)
    bool audio = true;

    // The window's own command-line options ("--font F", "--window WxH", "--fullscreen 1"), to add to
    // the game's known options.
    static std::vector<ExtraOption> ExtraOptions();
    // Reads them from parsed launch options; on a bad value returns nothing and sets `error`.
    static std::optional<WindowOptions> FromLaunch(const LaunchOptions& launch, std::string& error);
    // True when SDL would find neither X11 nor Wayland and was told no driver: it would then run on a
    // fallback nobody sees.
    static bool NoDisplay();
};

}  // namespace engine::sdl
