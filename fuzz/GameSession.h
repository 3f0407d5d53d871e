#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

// The game headless on a fresh in-memory career, its scene catalogue registered, with the
// per-run state of the scenes put back as a freshly started game has it (and again when it ends),
// so one fuzz input cannot reach into the next.
class GameSession {
public:
    explicit GameSession(std::uint64_t seed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Every scene of the catalogue, in name order. The first call makes an engine to list them, so
    // it must come before any session's.
    static const std::vector<std::string>& SceneNames();
    static bool IsRace(const std::string& scene) { return scene.starts_with("EscenaJuego_"); }

    // Opens `scene` as a launch with --scene does, and runs its first frame.
    void Open(const std::string& scene);
    // The paths of the buttons shown and interactable now.
    std::vector<std::string> Buttons() const;

    engine::Engine& engine() { return engine_; }
    engine::Automation& automation() { return automation_; }

private:
    static void ResetSceneState();

    std::unique_ptr<engine::PreferenceStore> previous_;
    engine::Engine engine_;
    engine::Automation automation_{engine_};
};
