// Extreme stored values through the scenes: the input writes values of any kind (extremes, NaN,
// infinities, huge and invalid strings) under some of the career's keys, opens a scene of the
// catalogue headless and presses a run of its interactable buttons. After every press the career
// must keep its rules (StoreInvariants); a broken rule, like a crash or a sanitizer report, is a
// finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "GameSession.h"
#include "StoreInvariants.h"
#include "career/CatalogoClaves.h"
#include "career/ClavesCarrera.h"
#include "platform/Log.h"

namespace {
constexpr int kMaxWrites = 24;
constexpr int kMaxPresses = 16;
// Counted in frames (60 a second), not game time: a pause or a stored time scale of 0 would hold
// game time still.
constexpr int kMenuFramesPerPress = 24;
constexpr int kRaceFramesFirst = 60 * 20;
constexpr int kRaceFramesPerPress = 60 * 2;

// An index for a key's pattern: mostly the small ones the game uses, sometimes far outside.
int Index(FuzzInput& in) {
    switch (in.Between(0, 7)) {
        case 0:
            return -1;
        case 1:
            return in.Between(0, 200);
        default:
            return in.Between(0, 9);
    }
}

std::string KeyName(FuzzInput& in) {
    const ClaveGuardada& clave = ClavesCarrera::todas[in.Between(0, ClavesCarrera::todas.size() - 1)];
    switch (clave.NumeroIndices()) {
        case 0:
            return clave.Nombre();
        case 1:
            return clave.Nombre({Index(in)});
        case 2:
            return clave.Nombre({Index(in), Index(in)});
        default:
            return clave.Nombre({Index(in), Index(in), Index(in)});
    }
}

void WriteValues(FuzzInput& in) {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const int writes = in.Between(0, kMaxWrites);
    for (int i = 0; i < writes; ++i) {
        const std::string key = KeyName(in);
        // Mostly of the key's own kind, so the game reads it rather than its default.
        const auto* clave = CatalogoClaves::Buscar(key);
        const bool own_kind = clave && in.Between(0, 3) != 0;
        store.Set(key, own_kind ? in.Value(clave->tipo) : in.AnyValue());
    }
}

const std::string& ChooseScene(FuzzInput& in) {
    const auto& names = GameSession::SceneNames();
    std::vector<const std::string*> pool;
    const bool race = in.Between(0, 7) == 0;  // races cost far more than menus
    for (const std::string& n : names)
        if (GameSession::IsRace(n) == race) pool.push_back(&n);
    return *pool[in.Between(0, static_cast<int>(pool.size()) - 1)];
}

// PADDOCK_FUZZ_TRACE=1 prints the scene and each press, to follow a reproducer.
void Trace(const std::string& what) {
    static const bool on = std::getenv("PADDOCK_FUZZ_TRACE") != nullptr;
    if (on) std::fprintf(stderr, "store-scenes: %s\n", what.c_str());
}

[[noreturn]] void Finding(const std::string& scene, const std::string& why) {
    std::fprintf(stderr, "store-scenes finding in %s: %s\n", scene.c_str(), why.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    FuzzInput in(data, size);
    GameSession::SceneNames();  // listed by an engine of its own, before the session's
    GameSession game(static_cast<std::uint64_t>(in.Between(0, 1 << 20)));
    WriteValues(in);
    const std::string& scene = ChooseScene(in);
    Trace("scene " + scene);
    game.Open(scene);
    game.automation().StepFrames(GameSession::IsRace(scene) ? kRaceFramesFirst : kMenuFramesPerPress);
    const int presses = in.Between(0, kMaxPresses);
    for (int i = 0; i < presses && !game.engine().quitRequested(); ++i) {
        const std::vector<std::string> buttons = game.Buttons();
        const bool race = GameSession::IsRace(game.engine().activeSceneName());
        if (buttons.empty()) break;
        const std::string& pressed = buttons[in.Between(0, static_cast<int>(buttons.size()) - 1)];
        const StoreInvariants::Snapshot before = StoreInvariants::Take();
        Trace("press " + pressed + " in " + game.engine().activeSceneName());
        game.automation().Press(pressed);
        game.automation().StepFrames(race ? kRaceFramesPerPress : kMenuFramesPerPress);
        const std::string why = StoreInvariants::Broken(before, StoreInvariants::Take(), pressed);
        if (!why.empty()) Finding(game.engine().activeSceneName(), why);
    }
    return 0;
}
