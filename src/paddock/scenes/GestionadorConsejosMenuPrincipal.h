#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}

// The first-visit tip of the main menu: shown once on a fresh installation.
class GestionadorConsejosMenuPrincipal : public engine::Component {
public:
    engine::Text* texto_consejo = nullptr;
    engine::GameObject* panel_informacion = nullptr;
    engine::AudioSource* sonido_aparicion_mensaje = nullptr;

    void Start() override;
    void MostrarConsejo(const std::string& t);
};
