#pragma once
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}
class GestionadorCocheMenu;
class HUDDinero;
class LogicaEscenaMenuInicio;

// The game-mode panel: each championship mode is tied to one car; cars 0 and 1 come with the
// game, car 2 is bought with career money.
class MenuModoJuego : public engine::Component {
public:
    std::vector<engine::GameObject*> cuadros_seleccion_modo;
    std::vector<engine::Button*> botones_modo_juego;
    std::vector<engine::GameObject*> botones_comprar_coches;
    std::vector<engine::Text*> array_guitext_precio_botones_comprar_coche;
    GestionadorCocheMenu* script_gestionador_coche_menu = nullptr;
    LogicaEscenaMenuInicio* script_logica_escena_menu_principal = nullptr;
    HUDDinero* script_hud_dinero = nullptr;

    void Awake() override;
    void ActualizarEstadoBotones();
    void BotonModoJuego(int indice_modo);
    void BotonDesbloquearCoche(int indice_modo);

private:
    void MarcarCuadro(int indice_modo) const;
    void RefrescarMenu() const;

    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
