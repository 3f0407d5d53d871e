#pragma once
#include <array>
#include <functional>

#include "career/TipoNeumatico.h"
#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"

// Tyre choice menu: the compound of the next pit stop (race) or of the start (pre-race scene).
class MenuEstrategiaNeumaticos : public engine::Component {
public:
    // The pictures of the six buttons, by TipoNeumatico.
    std::array<engine::Image*, 6> array_botones_neumaticos{};
    engine::Color color_seleccion = engine::Color::Yellow();
    engine::Color color_normal = engine::Color::White();
    bool escena_carrera = false;
    // The pre-race scene's EstablecerNeumaticoSeleccionado, bound by that scene.
    std::function<void(int)> script_logica_escena_previa_carrera;
    engine::AudioSource* sonido_boton = nullptr;

    // In the race the menu sits on its own panel, which is hidden at first: it takes its colours as
    // soon as the panel is first shown, before any of its buttons can be pressed.
    void Awake() override;
    void Start() override;

    void BotonSeleccionNeumaticos(int indice_neumatico);
    void EstablecerConfiguracionInicial();
    // The compound every pre-race visit starts from, for the weather drawn for the race.
    static TipoNeumatico NeumaticoPreseleccionado();
    void ActualizarColoresBotonesSeleccionados();
};
