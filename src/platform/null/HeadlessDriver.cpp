#include "platform/null/HeadlessDriver.h"

#include <cstdio>
#include <vector>

#include "platform/Automation.h"
#include "platform/Log.h"

namespace engine {

int HeadlessDriver::Run(Engine& engine, const LaunchOptions& options, std::optional<Script> script) {
    if (!script && !options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, error);
        if (!script) {
            Log::Error(error);
            return 2;
        }
    }
    if (!options.screenshot.empty())
        Log::Warning("--screenshot needs the window; the headless run takes none");
    auto limit_reached = [&] {
        if (options.frames && static_cast<long long>(engine.clock().frameCount()) >= *options.frames)
            return true;
        if (options.seconds && engine.clock().timeExact() >= *options.seconds - 1e-9) return true;
        return false;
    };
    std::vector<std::string> dumps;
    // A game-time limit cannot be reached while the game stays paused; give up after a long pause.
    constexpr std::uint64_t kLongestPauseFrames = 60ull * 60 * 10;
    std::uint64_t paused_frames = 0;
    while (!engine.quitRequested() && !limit_reached()) {
        paused_frames = engine.clock().timeScale() == 0 ? paused_frames + 1 : 0;
        if (options.seconds && paused_frames > kLongestPauseFrames) {
            Log::Warning(
                "game time has stood still for ten minutes of frames; stopping before the time limit");
            break;
        }
        if (script)
            for (const auto& problem : script->RunDue(engine, dumps)) Log::Warning(problem);
        if (engine.quitRequested()) break;
        engine.Step();
    }
    if (script)
        for (const auto& problem : script->RunDue(engine, dumps)) Log::Warning(problem);
    for (const auto& d : dumps) std::fputs(d.c_str(), stdout);
    if (options.dumpUi) std::fputs(Automation(engine).DumpUi().c_str(), stdout);
    return 0;
}

}  // namespace engine
