#pragma once
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

// The start of the pre-race scene until that scene is built: prepares the next race as the
// pre-race scene does (restart after the 24th race, laps, the weather draw; medium tyres and a
// balanced style) and loads it.
class InicioCarreraProvisional : public engine::Component {
public:
    void Start() override;
    void BotonIniciarCarrera();

    // The placeholder pre-race scene: title, top bar, start button.
    static void Construir(engine::Engine& e);
    // The preparation on its own, for tools and tests.
    static void PrepararSiguienteCarrera();

private:
    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
