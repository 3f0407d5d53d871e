#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

// A headless engine on a fresh in-memory career with the game's sounds, for menu scene tests.
// Scenes of the test are registered with Escena; Cargar loads one and runs its first frame.
class MenuPrueba {
public:
    explicit MenuPrueba(std::uint64_t semilla = 3);
    ~MenuPrueba();

    void Escena(const std::string& nombre, std::function<void(engine::Engine&)> construir);
    // Registers every scene of the game's catalogue.
    void Catalogo();
    void Cargar(const std::string& nombre);
    void Frames(int n) { automatizacion_.StepFrames(n); }
    void Segundos(float s) { automatizacion_.StepSeconds(s); }
    bool Pulsar(const std::string& ruta) { return automatizacion_.Press(ruta); }
    // Presses, then runs until the click's delayed load has happened.
    bool PulsarYEsperar(const std::string& ruta, float segundos = 0.5f);
    std::string escena() const { return motor_.activeSceneName(); }

    engine::Engine& motor() { return motor_; }
    engine::Automation& automatizacion() { return automatizacion_; }

private:
    std::unique_ptr<engine::PreferenceStore> anterior_;
    engine::Engine motor_;
    engine::Automation automatizacion_{motor_};
};
