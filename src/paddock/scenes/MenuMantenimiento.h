#pragma once
#include <array>
#include <string>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

class HUDDinero;
class LogicaIconoAlertaMantenimiento;

// The maintenance panel of car development: six items as rows of ten cells, the performance the
// wear costs, and repairs one step at a time. A repair is the one charge that may leave the money
// below zero.
class MenuMantenimiento : public engine::Component {
public:
    static constexpr int kElementos = 6;
    static constexpr int kCeldas = 10;
    using Celdas = std::array<engine::Image*, kCeldas>;

    int coche_seleccionado = 0;
    int coste_reparacion = 0;
    Celdas array_celdas_motor{}, array_celdas_transmision{}, array_celdas_suspension{}, array_celdas_frenos{},
        array_celdas_aerodinamica{}, array_celdas_sistema_electrico{};
    // Groups whose first ten children are the cells of one item, in item order.
    engine::GameObject* grupo_celdas_motor = nullptr;
    engine::GameObject* grupo_celdas_transmision = nullptr;
    engine::GameObject* grupo_celdas_suspension = nullptr;
    engine::GameObject* grupo_celdas_frenos = nullptr;
    engine::GameObject* grupo_celdas_aerodinamica = nullptr;
    engine::GameObject* grupo_celdas_sistema_electrico = nullptr;

    engine::Image* icono_coche = nullptr;
    std::array<std::string, 3> array_texturas_icono_coche{};
    engine::Text* guitext_valor_rendimiento_menu_mantenimiento = nullptr;
    std::array<engine::Text*, kElementos> array_texto_botones_reparar{};
    // Inert while their item is at full state: there is nothing to repair.
    std::array<engine::Button*, kElementos> array_botones_reparar{};
    engine::Color color_celda_activada = engine::Color::FromRgb(70, 200, 110);
    engine::Color color_celda_desactivada = engine::Color::FromRgb(60, 60, 60);
    HUDDinero* script_hud_dinero_barra_superior = nullptr;
    // The panel's own counter: the top bar is hidden while the panel is open.
    HUDDinero* script_hud_dinero_menu_mantenimiento = nullptr;
    LogicaIconoAlertaMantenimiento* script_icono_mantenimiento = nullptr;
    engine::AudioSource* sonido_reparar = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void EstablecerTextoCosteBotones();
    void ActualizarMenuMantenimiento();
    void ActualizarBotonesReparar();
    void BotonRealizarReparacion(int indice_elemento);

    // "OK" without loss, else the loss shown as "-" + twice it with two decimals + " %".
    static std::string TextoRendimiento(float reduccion);

private:
    void RecogerCeldas();
    std::array<Celdas*, kElementos> TodasLasCeldas();
};
