#pragma once
#include <array>
#include <memory>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Text.h"

class LogicaIconoAlertaMantenimiento;
class MenuAjustesCoche;
class MenuMejoras;

// The garage of the selected car: the car in its body colour, the garage panel and its three
// overlays (setup, upgrades, maintenance), the colour change and the way back through the break.
class LogicaEscenaDesarrolloCoche : public engine::Component {
public:
    static constexpr int kColores = 8;

    int coche_seleccionado = 0;
    int contador_color_monoplaza_seleccionado = 0;
    std::array<std::shared_ptr<engine::Material>, 3> array_materiales_carroceria{};

    engine::GameObject* menu_principal = nullptr;
    engine::GameObject* menu_ajustes = nullptr;
    engine::GameObject* menu_mejoras = nullptr;
    engine::GameObject* menu_mantenimiento = nullptr;
    engine::GameObject* barra_superior = nullptr;
    engine::Text* guitext_texto_numerico_boton_upgrade = nullptr;
    MenuMejoras* script_menu_mejoras = nullptr;
    MenuAjustesCoche* script_menu_ajustes_coche = nullptr;
    // The alert on the maintenance button, refreshed by the maintenance panel.
    LogicaIconoAlertaMantenimiento* script_icono_mantenimiento = nullptr;
    engine::AudioSource* sonido_boton = nullptr;

    void Start() override;

    void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_ajustes,
                             bool activar_menu_mejoras, bool activar_menu_mantenimiento);
    void BotonUpgrade();
    void BotonMantenimiento();
    void BotonConfiguracionCoche();
    void BotonCerrarPaneles();
    void BotonMenuPrincipal();
    void BotonCambioColorDerecha();
    void BotonCambioColorIzquierda();

private:
    void CambiarColor(int paso);
    void AplicarColor();
};
