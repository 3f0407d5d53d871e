#include "race_ui/MensajeCentralInformacion.h"

#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/VelocidadCarrera.h"

namespace {
engine::AudioSource* Sonido(const char* nombre) {
    engine::GameObject* o = engine::Engine::Get().Find(nombre);
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void MensajeCentralInformacion::Start() {
    if (engine::GameObject* gl = engine::Engine::Get().Find("GameLogic")) {
        if (!script_gamelogic) script_gamelogic = gl->GetComponent<GameLogic>();
        if (!script_gui_carrera) script_gui_carrera = gl->GetComponent<GUICarrera>();
        if (!script_gestionador_salida) script_gestionador_salida = gl->GetComponent<GestionadorSalida>();
    }
    if (!script_gestionador_sonido)
        script_gestionador_sonido = engine::Engine::Get().FindComponent<GestionadorSonido>();
    sonido_boton = Sonido("SonidoPulsacion");
    sonido_efecto_mensaje = Sonido("SonidoEfectoMensaje");
}

// The reminder counts scaled frame time, so a pause right after the start delays it too.
void MensajeCentralInformacion::Update() {
    if (recordatorio_inicio_mostrado || !script_gestionador_salida ||
        !script_gestionador_salida->salida_permitida)
        return;
    tiempo_recordatorio_inicio += engine::Time::deltaTime();
    if (tiempo_recordatorio_inicio > retardo_recordatorio_inicio) {
        recordatorio_inicio_mostrado = true;
        ActivarMensajeRecordatorioInicio();
    }
}

void MensajeCentralInformacion::ActivarMensajeCentralAviso(int indice_mensaje) {
    engine::Time::SetTimeScale(0.0f);
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(false);
    if (script_gui_carrera)
        script_gui_carrera->GestionarGUIActivos(false, false, false, false, false, false, true,
                                                indice_mensaje);
    SonidoClic::ActivarSonido(sonido_efecto_mensaje);
}

void MensajeCentralInformacion::ActivarMensajeRecordatorioInicio() {
    ActivarMensajeCentralAviso(0);
}

void MensajeCentralInformacion::BotonCerrar() {
    VelocidadCarrera::Reanudar();
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(true);
    if (script_gui_carrera) script_gui_carrera->DesactivarMenus();
    SonidoClic::ActivarSonido(sonido_boton);
}
