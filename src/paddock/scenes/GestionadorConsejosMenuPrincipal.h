#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}

class LogicaEscenaMenuInicio;

// The first-visit tip of the main menu: shown once on a fresh installation. One panel at a time:
// while the language or mode panel is open the tip waits, and the hub shows it when that closes.
class GestionadorConsejosMenuPrincipal : public engine::Component {
public:
    LogicaEscenaMenuInicio* script_menu_inicio = nullptr;
    engine::Text* texto_consejo = nullptr;
    engine::GameObject* panel_informacion = nullptr;
    engine::AudioSource* sonido_aparicion_mensaje = nullptr;

    void Start() override;
    void MostrarConsejo(const std::string& t);
};
