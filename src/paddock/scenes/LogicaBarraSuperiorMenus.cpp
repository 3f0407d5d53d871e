#include "scenes/LogicaBarraSuperiorMenus.h"

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/Utilidades.h"

void LogicaBarraSuperiorMenus::Start() {
    engine::Engine& e = engine::Engine::Get();
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    gui_escena_ = e.FindAny("GUIEscena");
    escena_activa_ = e.activeSceneName();
    // The result must be settled through its own continue button, never left half-way.
    if (escena_activa_ == "EscenaResultadoPartida") {
        if (boton_atras) boton_atras->interactable = false;
        if (boton_home) boton_home->interactable = false;
    }
}

void LogicaBarraSuperiorMenus::CodigoBotonAtras() {
    if (escena_activa_ == "EscenaDesarrolloCoche") {
        // Leaving car development goes through the break; this way plays no click.
        DatosGenerales::venimos_de_configuracion_coche = true;
        CambioEscenaMenu::CargarSinPulsacion(*this, sonido_pulsacion_, "EscenaIntermediaIntersticial");
        return;
    }
    CambioEscenaMenu::Cargar(*this, sonido_pulsacion_, "EscenaMenuPrincipal");
}

void LogicaBarraSuperiorMenus::CodigoBotonMenuPrincipal() {
    CambioEscenaMenu::Cargar(*this, sonido_pulsacion_, "EscenaMenuPrincipal");
}

void LogicaBarraSuperiorMenus::BotonTutorial() {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    Mostrar(gui_barra_superior, false);
    Mostrar(gui_escena_, false);
    Mostrar(gui_tutorial, true);
}

void LogicaBarraSuperiorMenus::CodigoBotonTienda() {
    Mostrar(menu_tienda, true);
    Mostrar(gui_barra_superior, false);
    Mostrar(gui_escena_, false);
    Mostrar(boton_tienda, false);
    Utilidades::ActivarSonido(sonido_pulsacion_);
}

void LogicaBarraSuperiorMenus::CodigoBotonCerrar() {
    Mostrar(gui_barra_superior, true);
    Mostrar(gui_escena_, true);
    Mostrar(gui_tutorial, false);
    // The shop closes the same way, and its button comes back with it.
    Mostrar(menu_tienda, false);
    Mostrar(boton_tienda, true);
    Utilidades::ActivarSonido(sonido_pulsacion_);
}
