#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {
class AudioSource;
}

// The top bar of the menu scenes: back, main menu, tutorial and shop. It sits on the always-shown
// canvas root, so its delayed loads survive the bar being hidden.
class LogicaBarraSuperiorMenus : public engine::Component {
public:
    engine::GameObject* menu_tienda = nullptr;
    engine::GameObject* gui_barra_superior = nullptr;
    engine::GameObject* gui_tutorial = nullptr;
    engine::GameObject* boton_tienda = nullptr;
    engine::Button* boton_atras = nullptr;
    engine::Button* boton_home = nullptr;

    void Start() override;

    void CodigoBotonAtras();
    void CodigoBotonMenuPrincipal();
    void BotonTutorial();
    void CodigoBotonTienda();
    void CodigoBotonCerrar();

private:
    void Mostrar(engine::GameObject* o, bool on) const {
        if (o) o->SetActive(on);
    }

    engine::AudioSource* sonido_pulsacion_ = nullptr;
    engine::GameObject* gui_escena_ = nullptr;
    std::string escena_activa_;
};
