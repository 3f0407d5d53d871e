#pragma once
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"

// The difficulty panel of the pre-race scene: one button per difficulty, the stored one highlighted.
class MenuDificultad : public engine::Component {
public:
    // The pictures of the buttons, by difficulty.
    std::vector<engine::Image*> array_botones_dificultad;
    engine::Color color_seleccion = engine::Color::Yellow();
    engine::Color color_normal = engine::Color::White();
    engine::AudioSource* sonido_boton = nullptr;

    void Awake() override;

    void BotonSeleccionDificultad(int indice);
    void ActualizarColoresBotonesSeleccionados();
};
