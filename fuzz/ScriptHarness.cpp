// --script files: the text is parsed, and a script the reader takes is run against the game's main
// menu headless for a few seconds, its steps pressing, typing, keying and changing scenes as due.
#include <cstdint>
#include <string>
#include <vector>

#include "GameSession.h"
#include "platform/Log.h"
#include "platform/Script.h"

namespace {
constexpr int kFrames = 240;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    std::string error;
    auto script = engine::Script::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!script) return 0;
    GameSession game(1);
    game.Open("EscenaMenuPrincipal");
    std::vector<std::string> dumps;
    for (int frame = 0; frame < kFrames && !script->finished() && !game.engine().quitRequested(); ++frame) {
        script->RunDue(game.engine(), dumps);
        game.automation().StepFrames(1);
    }
    return 0;
}
