#include "race_ui/MenuEstrategiaNeumaticos.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

void MenuEstrategiaNeumaticos::Awake() {
    if (!sonido_boton)
        if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
            sonido_boton = o->GetComponent<engine::AudioSource>();
    if (!escena_carrera) return;
    if (array_botones_neumaticos[0]) color_normal = array_botones_neumaticos[0]->color;
    ActualizarColoresBotonesSeleccionados();
}

void MenuEstrategiaNeumaticos::Start() {
    if (escena_carrera) return;
    if (array_botones_neumaticos[0]) color_normal = array_botones_neumaticos[0]->color;
    EstablecerConfiguracionInicial();
}

void MenuEstrategiaNeumaticos::EstablecerConfiguracionInicial() {
    DatosCoches::neumaticos_seleccionados = NeumaticoPreseleccionado();
    ActualizarColoresBotonesSeleccionados();
}

// Medium tyres, or full wets when the race starts in the rain.
TipoNeumatico MenuEstrategiaNeumaticos::NeumaticoPreseleccionado() {
    bool lluvia_en_salida = DatosGenerales::clima == Clima::lluvioso && DatosGenerales::lloviendo;
    return lluvia_en_salida ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios;
}

void MenuEstrategiaNeumaticos::ActualizarColoresBotonesSeleccionados() {
    int seleccion = static_cast<int>(DatosCoches::neumaticos_seleccionados);
    for (std::size_t i = 0; i < array_botones_neumaticos.size(); ++i)
        if (engine::Image* b = array_botones_neumaticos[i])
            b->color = static_cast<int>(i) == seleccion ? color_seleccion : color_normal;
    if (!escena_carrera && script_logica_escena_previa_carrera)
        script_logica_escena_previa_carrera(seleccion);
}

// In the race the choice is the compound the next pit stop mounts.
void MenuEstrategiaNeumaticos::BotonSeleccionNeumaticos(int indice_neumatico) {
    if (indice_neumatico < 0 || indice_neumatico > 5) return;
    DatosCoches::neumaticos_seleccionados = static_cast<TipoNeumatico>(indice_neumatico);
    if (!escena_carrera && script_logica_escena_previa_carrera)
        script_logica_escena_previa_carrera(indice_neumatico);
    ActualizarColoresBotonesSeleccionados();
    SonidoClic::ActivarSonido(sonido_boton);
}
