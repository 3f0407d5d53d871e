#pragma once
#include <array>
#include <functional>

#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"

class GUICarrera;
class Neumaticos;

// Driving style menu (conservative, balanced, aggressive), in the race and in the pre-race scene.
class MenuEstrategiaConduccion : public engine::Component {
public:
    // The pictures of the three buttons, by TipoConduccion.
    std::array<engine::Image*, 3> array_botones_conduccion{};
    engine::Color color_seleccion = engine::Color::Yellow();
    engine::Color color_normal = engine::Color::White();
    bool escena_carrera = false;
    GUICarrera* script_gui_carrera = nullptr;
    // The pre-race scene's EstablecerConduccionSeleccionada, bound by that scene.
    std::function<void(int)> script_logica_escena_previa_carrera;
    Neumaticos* script_neumaticos_player = nullptr;
    engine::AudioSource* sonido_boton = nullptr;

    void Start() override;

    void BotonSeleccionConduccion(int indice);
    void ActualizarColoresBotonesSeleccionados();
};
