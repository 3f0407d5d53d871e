#pragma once
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

// Each time it is shown, the icon drops in from `multiplicador_inicial` times its size and lands on
// its own size with an impact sound.
class EfectoZoomIcono : public engine::Component {
public:
    static constexpr const char* kSonido = "SonidoImpactoFinalLogro";

    engine::Image* icono = nullptr;
    float smooth = 900.0f;  // side lost per second, in reference units
    float multiplicador_inicial = 2.5f;
    float size_icono_definitiva = 0.0f;
    float aux = 0.0f;
    bool iniciar_progresion = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Lado(float lado);
    engine::AudioSource* sonido_ = nullptr;
};
