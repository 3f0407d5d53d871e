#pragma once
#include "ads/AdManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class Engine;
}

// The break between a race and its result (and between car development and the main menu): the
// game runs again at full speed and volume, waits two seconds under the advertisement when one is
// shown, then goes on by a direct load, never through the guarded loader.
class EscenaIntermediaIntersticial : public engine::Component {
public:
    static constexpr const char* kEscena = AdManager::kEscenaAnuncio;
    static constexpr const char* kSinAnuncio = AdManager::kSinAnuncio;
    float espera = 2.0f;

    void Start() override;
    static void Construir(engine::Engine& e);

private:
    engine::Routine Continuar();
};
