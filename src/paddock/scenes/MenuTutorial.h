#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}

// The tutorial pages, one shown at a time, with a button per page coloured "on" for the open one.
class MenuTutorial : public engine::Component {
public:
    std::vector<engine::GameObject*> array_paneles_tutorial;
    std::vector<engine::Image*> array_botones_abrir_paneles;
    std::vector<engine::Text*> array_textos_botones_abrir_paneles;
    engine::Color color_boton_activado = engine::Color::FromRgb(255, 206, 48);
    engine::Color color_boton_desactivado = engine::Color::FromRgb(52, 62, 80, 240);
    engine::Color color_texto_activado = engine::Color::FromRgb(20, 26, 36);
    engine::Color color_texto_desactivado = engine::Color::FromRgb(244, 246, 250);

    void Start() override;
    void BotonAbrirPanel(int indice_panel);

private:
    void ColorearBoton(std::size_t i, bool activado);

    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
