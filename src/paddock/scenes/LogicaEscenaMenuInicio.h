#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}
class GestionadorConsejosMenuPrincipal;

// The main menu hub: switches between the hub panel and its overlays, shows the championship mode
// in force with its next race and the sponsor state, and sends the player to every other scene.
class LogicaEscenaMenuInicio : public engine::Component {
public:
    engine::GameObject* menu_principal = nullptr;
    engine::GameObject* menu_modo_juego = nullptr;
    engine::GameObject* menu_clasificacion = nullptr;
    engine::GameObject* menu_finanzas = nullptr;
    engine::GameObject* menu_opciones_idioma = nullptr;
    engine::GameObject* menu_edicion_nombres = nullptr;
    engine::GameObject* panel_informacion = nullptr;
    engine::GameObject* barra_inferior = nullptr;
    // Brings the first-visit tip in when the hub is first requested.
    GestionadorConsejosMenuPrincipal* script_consejos = nullptr;
    engine::Text* guitext_proxima_carrera = nullptr;
    engine::Text* guitext_titulo_modo_juego_actual = nullptr;
    std::array<engine::GameObject*, 6> array_marcas_progreso_sponsors{};
    engine::GameObject* hud_ofertas_disponibles = nullptr;
    engine::Image* icono_coche = nullptr;
    engine::Image* icono_modo_juego = nullptr;
    std::string textura_icono_coche_f1, textura_icono_modo_f1;
    std::string textura_icono_coche_lemans, textura_icono_modo_lemans;
    std::string textura_icono_coche_f1_2022, textura_icono_modo_f1_2022;
    // Pages the chat and video buttons open (a button without one is not built).
    std::string direccion_chat;
    std::string direccion_videos;

    void Awake() override;

    void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_modo_juego,
                             bool activar_menu_clasificacion, bool activar_menu_opciones_idioma,
                             bool activar_menu_finanzas, bool activar_menu_edicion_nombres,
                             bool activar_panel_informacion);

    void BotonMenuModoJuego();
    void BotonMenuClasificacion();
    void BotonMenuFinanzas();
    void BotonMenuOpcionesIdioma();
    void BotonMenuEdicionNombres();
    void BotonCerrarMenus();
    void BotonEscenaPilotos();
    void BotonEscenaInfraestructura();
    void BotonEscenaCoche();
    void BotonEscenaLogros();
    void BotonEscenaTrofeos();
    void BotonEscenaSponsors();
    void BotonEscenaCampeonato();
    void BotonEscenaEntrenamiento();
    void BotonDiscord();
    void BotonYouTube();
    void BotonInstagram();
    void BotonFacebook();

    void ActualizarModoJuegoMenuPrincipal();
    void ProximaCarrera();
    void ActualizarTituloModo();
    void ComprobarEstadoSlotsPatrocinadores();
    // An overlay panel (not the hub) is shown.
    bool PanelSuperpuestoAbierto() const;
    void BotonSalir();

private:
    enum class Panel {
        principal,
        modo_juego,
        clasificacion,
        opciones_idioma,
        finanzas,
        edicion_nombres,
        informacion
    };
    void MostrarPanel(Panel panel);
    void Pulsacion() const;
    void Cargar(const std::string& escena);
    void AbrirDireccion(const std::string& direccion) const;

    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
