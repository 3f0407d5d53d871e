#include "race_ui/MenuEstrategiaConduccion.h"

#include "career/DatosGenerales.h"
#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"

void MenuEstrategiaConduccion::Start() {
    engine::Engine& e = engine::Engine::Get();
    if (array_botones_conduccion[0]) color_normal = array_botones_conduccion[0]->color;
    if (!sonido_boton)
        if (engine::GameObject* o = e.Find("SonidoPulsacion"))
            sonido_boton = o->GetComponent<engine::AudioSource>();
    if (escena_carrera) {
        if (!script_gui_carrera)
            if (engine::GameObject* gl = e.Find("GameLogic"))
                script_gui_carrera = gl->GetComponent<GUICarrera>();
        if (engine::GameObject* player = e.FindWithTag("Player"))
            script_neumaticos_player = player->GetComponent<Neumaticos>();
    }
    ActualizarColoresBotonesSeleccionados();
}

void MenuEstrategiaConduccion::ActualizarColoresBotonesSeleccionados() {
    int seleccion = static_cast<int>(DatosGenerales::conduccion_seleccionada);
    for (std::size_t i = 0; i < array_botones_conduccion.size(); ++i)
        if (engine::Image* b = array_botones_conduccion[i])
            b->color = static_cast<int>(i) == seleccion ? color_seleccion : color_normal;
    if (escena_carrera) {
        if (script_gui_carrera) script_gui_carrera->EstablecerHUDConduccionSeleccionada();
    } else if (script_logica_escena_previa_carrera) {
        script_logica_escena_previa_carrera(seleccion);
    }
}

// Only the player's car changes style; the wear rate follows at once.
void MenuEstrategiaConduccion::BotonSeleccionConduccion(int indice) {
    if (indice < 0 || indice > 2) return;
    DatosGenerales::conduccion_seleccionada = static_cast<TipoConduccion>(indice);
    if (escena_carrera) {
        if (script_neumaticos_player) script_neumaticos_player->RecalcularParametrosNeumaticos();
    } else if (script_logica_escena_previa_carrera) {
        script_logica_escena_previa_carrera(indice);
    }
    ActualizarColoresBotonesSeleccionados();
    SonidoClic::ActivarSonido(sonido_boton);
}
