#include "scenes/LogicaEscenaMenuInicio.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/SystemBrowser.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/GestionadorConsejosMenuPrincipal.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

void LogicaEscenaMenuInicio::Awake() {
    engine::Engine& e = engine::Engine::Get();
    DatosGenerales::venimos_de_configuracion_coche = false;
    DatosPilotos::ActualizarNombrePlayerActual();
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    e.clock().targetFrameRate = 60;
    if (!DatosGenerales::GetIdiomaEstablecido()) {
        DatosGenerales::SetIdiomaEstablecido();
        MostrarPanel(Panel::opciones_idioma);
    } else if (DatosGenerales::panel_modo_juego_mostrado_inicio) {
        MostrarPanel(Panel::principal);
    } else {
        // The first hub visit of each run offers the mode choice.
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        MostrarPanel(Panel::modo_juego);
    }
    e.clock().SetTimeScale(1.0f);
    e.audio().masterVolume = 1.0f;
    DatosGenerales::reproducir_musica_menus = true;
    ActualizarModoJuegoMenuPrincipal();
    ComprobarEstadoSlotsPatrocinadores();
}

void LogicaEscenaMenuInicio::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_modo_juego,
                                                 bool activar_menu_clasificacion,
                                                 bool activar_menu_opciones_idioma,
                                                 bool activar_menu_finanzas,
                                                 bool activar_menu_edicion_nombres,
                                                 bool activar_panel_informacion) {
    const std::pair<bool, Panel> orden[] = {{activar_menu_principal, Panel::principal},
                                            {activar_menu_modo_juego, Panel::modo_juego},
                                            {activar_menu_clasificacion, Panel::clasificacion},
                                            {activar_menu_opciones_idioma, Panel::opciones_idioma},
                                            {activar_menu_finanzas, Panel::finanzas},
                                            {activar_menu_edicion_nombres, Panel::edicion_nombres},
                                            {activar_panel_informacion, Panel::informacion}};
    for (const auto& [pedido, panel] : orden)
        if (pedido) {
            MostrarPanel(panel);
            return;
        }
}

void LogicaEscenaMenuInicio::MostrarPanel(Panel panel) {
    // The very first hub visit shows the information panel instead, with the tip's sound.
    const bool consejo = panel == Panel::principal && DatosGenerales::GetConsejosMostrados() == 0;
    if (consejo) {
        DatosGenerales::SetConsejosMostrados(DatosGenerales::GetConsejosMostrados() + 1);
        panel = Panel::informacion;
    }
    const std::pair<engine::GameObject*, Panel> paneles[] = {
        {menu_principal, Panel::principal},         {menu_modo_juego, Panel::modo_juego},
        {menu_clasificacion, Panel::clasificacion}, {menu_opciones_idioma, Panel::opciones_idioma},
        {menu_finanzas, Panel::finanzas},           {menu_edicion_nombres, Panel::edicion_nombres},
        {panel_informacion, Panel::informacion}};
    for (const auto& [objeto, cual] : paneles)
        if (objeto) objeto->SetActive(cual == panel);
    if (barra_inferior) barra_inferior->SetActive(panel == Panel::principal);
    if (consejo && script_consejos) script_consejos->MostrarConsejo(TextoJuego::informacion_menu_principal);
}

bool LogicaEscenaMenuInicio::PanelSuperpuestoAbierto() const {
    for (engine::GameObject* panel : {menu_modo_juego, menu_clasificacion, menu_opciones_idioma,
                                      menu_finanzas, menu_edicion_nombres, panel_informacion})
        if (panel && panel->activeSelf()) return true;
    return false;
}

void LogicaEscenaMenuInicio::Pulsacion() const {
    Utilidades::ActivarSonido(sonido_pulsacion_);
}

void LogicaEscenaMenuInicio::Cargar(const std::string& escena) {
    CambioEscenaMenu::Cargar(*this, sonido_pulsacion_, escena);
}

void LogicaEscenaMenuInicio::BotonMenuModoJuego() {
    Pulsacion();
    MostrarPanel(Panel::modo_juego);
}
void LogicaEscenaMenuInicio::BotonMenuClasificacion() {
    Pulsacion();
    MostrarPanel(Panel::clasificacion);
}
void LogicaEscenaMenuInicio::BotonMenuFinanzas() {
    Pulsacion();
    MostrarPanel(Panel::finanzas);
}
void LogicaEscenaMenuInicio::BotonMenuOpcionesIdioma() {
    Pulsacion();
    MostrarPanel(Panel::opciones_idioma);
}
void LogicaEscenaMenuInicio::BotonMenuEdicionNombres() {
    Pulsacion();
    MostrarPanel(Panel::edicion_nombres);
}
void LogicaEscenaMenuInicio::BotonCerrarMenus() {
    Pulsacion();
    MostrarPanel(Panel::principal);
}

void LogicaEscenaMenuInicio::BotonEscenaPilotos() {
    Cargar("EscenaPilotos");
}
void LogicaEscenaMenuInicio::BotonEscenaInfraestructura() {
    Cargar("EscenaDesarrolloEquipo");
}
void LogicaEscenaMenuInicio::BotonEscenaCoche() {
    Cargar("EscenaDesarrolloCoche");
}
void LogicaEscenaMenuInicio::BotonEscenaLogros() {
    Cargar("EscenaLogros");
}
void LogicaEscenaMenuInicio::BotonEscenaTrofeos() {
    Cargar("EscenaTrofeos");
}
void LogicaEscenaMenuInicio::BotonEscenaSponsors() {
    Cargar("EscenaPatrocinadores");
}

void LogicaEscenaMenuInicio::BotonEscenaCampeonato() {
    DatosGenerales::modo = TipoModo::carrera;
    Cargar("EscenaPreviaPartida");
}

void LogicaEscenaMenuInicio::BotonEscenaEntrenamiento() {
    DatosGenerales::modo = TipoModo::entrenamiento;
    Cargar("EscenaSeleccionCircuitoEntrenamiento");
}

void LogicaEscenaMenuInicio::AbrirDireccion(const std::string& direccion) const {
    if (!direccion.empty()) engine::SystemBrowser::Open(direccion);
}

void LogicaEscenaMenuInicio::BotonDiscord() {
    Pulsacion();
    AbrirDireccion(direccion_chat);
}
void LogicaEscenaMenuInicio::BotonYouTube() {
    Pulsacion();
    AbrirDireccion(direccion_videos);
}
void LogicaEscenaMenuInicio::BotonInstagram() {
    Pulsacion();
}
void LogicaEscenaMenuInicio::BotonFacebook() {
    Pulsacion();
}

// The way out of the game from inside it; the career is already saved, as every change is.
void LogicaEscenaMenuInicio::BotonSalir() {
    Pulsacion();
    engine::Engine::Get().Quit();
}

void LogicaEscenaMenuInicio::ActualizarModoJuegoMenuPrincipal() {
    int c = DatosCoches::GetCocheSeleccionado();
    const std::string* coche = c == 0   ? &textura_icono_coche_f1
                               : c == 1 ? &textura_icono_coche_lemans
                                        : &textura_icono_coche_f1_2022;
    const std::string* modo = c == 0   ? &textura_icono_modo_f1
                              : c == 1 ? &textura_icono_modo_lemans
                                       : &textura_icono_modo_f1_2022;
    if (icono_coche) icono_coche->sprite = *coche;
    if (icono_modo_juego) icono_modo_juego->sprite = *modo;
    ProximaCarrera();
    ActualizarTituloModo();
}

void LogicaEscenaMenuInicio::ProximaCarrera() {
    if (!guitext_proxima_carrera) return;
    int k = DatosGenerales::GetCarreraActual(DatosCoches::GetCocheSeleccionado());
    // A finished championship shows its first circuit as the next one.
    if (k > 23) k = 0;
    guitext_proxima_carrera->text = TextoJuego::proxima_carrera + ": <color=#ffff00>" +
                                    DatosGenerales::GetNombreCircuitoActual(k) + "</color>";
}

void LogicaEscenaMenuInicio::ActualizarTituloModo() {
    if (!guitext_titulo_modo_juego_actual) return;
    switch (DatosCoches::GetCocheSeleccionado()) {
        case 0:
            guitext_titulo_modo_juego_actual->text = TextoJuego::titulo_version_f1;
            break;
        case 1:
            guitext_titulo_modo_juego_actual->text = TextoJuego::titulo_version_lemans;
            break;
        case 2:
            guitext_titulo_modo_juego_actual->text = TextoJuego::titulo_version_f1_2022;
            break;
        default:
            break;
    }
}

void LogicaEscenaMenuInicio::ComprobarEstadoSlotsPatrocinadores() {
    for (int s = 0; s < 6; ++s)
        if (engine::GameObject* marca = array_marcas_progreso_sponsors[static_cast<std::size_t>(s)])
            marca->SetActive(DatosPatrocinadores::GetEstadoSlot(s) == 2 &&
                             DatosPatrocinadores::GetExpiracionContratoSlot(s) > 0);
    if (hud_ofertas_disponibles)
        hud_ofertas_disponibles->SetActive(DatosPatrocinadores::ComprobarOfertasDisponibles() > 0);
}
