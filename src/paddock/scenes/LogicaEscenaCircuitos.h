#pragma once
#include <array>

#include "platform/Component.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

// The training circuit choice: the selected car's calendar as a panel of circuit buttons; a
// choice is kept for the practice run and leads to the pre-race screen.
class LogicaEscenaCircuitos : public engine::Component {
public:
    engine::Text* titulo = nullptr;
    // 0: the first calendar (cars 0 and 1), 1: the 2022 calendar (car 2).
    std::array<engine::GameObject*, 2> paneles_circuitos{};
    engine::GameObject* gui_loading = nullptr;

    void Awake() override;
    void Start() override;

    void BotonCircuitoSeleccionado(int indice_circuito);
    void BotonMenuPrincipal();

private:
    void Cargar(const char* escena);
    engine::AudioSource* sonido_boton_ = nullptr;
};
