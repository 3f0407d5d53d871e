#include "platform/null/HeadlessDriver.h"

#include <cstdio>
#include <vector>

#include "platform/Automation.h"
#include "platform/Log.h"
#include "platform/Script.h"

namespace engine {

int HeadlessDriver::Run(Engine& engine, const LaunchOptions& options) {
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, error);
        if (!script) {
            Log::Error(error);
            return 2;
        }
    }
    if (!options.screenshot.empty()) Log::Warning("--screenshot needs the window; the headless run takes none");
    auto limit_reached = [&] {
        if (options.frames && static_cast<long long>(engine.clock().frameCount()) >= *options.frames) return true;
        if (options.seconds && engine.clock().timeExact() >= *options.seconds - 1e-9) return true;
        return false;
    };
    std::vector<std::string> dumps;
    while (!engine.quitRequested() && !limit_reached()) {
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
