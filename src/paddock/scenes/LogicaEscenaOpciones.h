#pragma once
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

// The options scene of a first launch: the player picks the language and goes on to the main menu,
// which then offers the language panel itself.
class LogicaEscenaOpciones : public engine::Component {
public:
    static constexpr const char* kEscena = "EscenaOpciones";

    void Start() override;
    void BotonSeleccionIdiomas(int indice_idioma);
    static void Construir(engine::Engine& e);

private:
    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
