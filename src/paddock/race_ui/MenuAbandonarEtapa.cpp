/*
 * Pauses the race behind a menu and leads out of it again, either back to the track or to the end
 * of the race. The three buttons each set the clock, the visible panels and the sound effects
 * together, so a new way in or out must handle all three. BotonSalir stops the clock; the other
 * two start it again.
 */
#include "race_ui/MenuAbandonarEtapa.h"

#include "career/DatosGenerales.h"
#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/GameLogic.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/VelocidadCarrera.h"

void MenuAbandonarEtapa::Start() {
    engine::Engine& e = engine::Engine::Get();
    if (engine::GameObject* gl = e.Find("GameLogic")) {
        // References that are already bound are kept; only empty ones are looked up.
        if (!script_gui_carrera) script_gui_carrera = gl->GetComponent<GUICarrera>();
        if (!script_gamelogic) script_gamelogic = gl->GetComponent<GameLogic>();
    }
    if (!script_gestionador_sonido) script_gestionador_sonido = e.FindComponent<GestionadorSonido>();
    if (engine::GameObject* o = e.Find("SonidoPulsacion"))
        sonido_boton = o->GetComponent<engine::AudioSource>();
}

void MenuAbandonarEtapa::BotonSalir() {
    engine::Time::SetTimeScale(0.0f);
    if (script_gui_carrera)
        script_gui_carrera->GestionarGUIActivos(false, false, false, false, true, false, false, 0);
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(false);
    SonidoClic::ActivarSonido(sonido_boton);
}

void MenuAbandonarEtapa::BotonContinuar() {
    // Reanudar restores the chosen race speed, not plain 1. EstablecerVelocidad leaves a stopped
    // clock alone, so a speed picked during the pause takes effect here.
    VelocidadCarrera::Reanudar();
    if (script_gui_carrera)
        script_gui_carrera->GestionarGUIActivos(false, false, false, false, false, false, false, 0);
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(true);
    SonidoClic::ActivarSonido(sonido_boton);
}

void MenuAbandonarEtapa::BotonAbandonar() {
    // A race that is already over is settled; ending it a second time would store its points twice.
    if (script_gamelogic && script_gamelogic->final_carrera) {
        engine::Time::SetTimeScale(1.0f);
        if (script_gui_carrera)
            script_gui_carrera->GestionarGUIActivos(false, false, false, false, false, true, false, 0);
        if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(true);
        SonidoClic::ActivarSonido(sonido_boton);
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    // The flag goes up before FinalizarCarrera, so it already stands while the race is being
    // closed. The branch above for a finished race leaves it untouched.
    DatosGenerales::abandonar_carrera = true;
    if (script_gamelogic) script_gamelogic->FinalizarCarrera();
    if (script_gui_carrera)
        script_gui_carrera->GestionarGUIActivos(false, false, false, false, false, true, false, 0);
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(true);
    SonidoClic::ActivarSonido(sonido_boton);
}
