#include "scenes/MenuDificultad.h"

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "scenes/Utilidades.h"

void MenuDificultad::Awake() {
    if (!sonido_boton)
        if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
            sonido_boton = o->GetComponent<engine::AudioSource>();
    if (!array_botones_dificultad.empty() && array_botones_dificultad[0])
        color_normal = array_botones_dificultad[0]->color;
    ActualizarColoresBotonesSeleccionados();
}

void MenuDificultad::BotonSeleccionDificultad(int indice) {
    Utilidades::ActivarSonido(sonido_boton);
    if (indice < 0 || indice >= static_cast<int>(array_botones_dificultad.size())) return;
    DatosGenerales::SetDificultad(indice);
    ActualizarColoresBotonesSeleccionados();
}

// A stored difficulty outside the buttons reads as the nearest end, as the race reads it.
void MenuDificultad::ActualizarColoresBotonesSeleccionados() {
    int seleccion = DatosGenerales::GetDificultad();
    for (std::size_t i = 0; i < array_botones_dificultad.size(); ++i)
        if (engine::Image* b = array_botones_dificultad[i])
            b->color = static_cast<int>(i) == seleccion ? color_seleccion : color_normal;
}
