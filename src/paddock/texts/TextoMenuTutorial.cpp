#include "texts/TextoMenuTutorial.h"

#include "texts/Etiqueta.h"
#include "texts/TextoTutoriales.h"

void TextoMenuTutorial::EstablecerTexto() {
    Etiqueta::Poner(guitext_boton_neumaticos_menu_tutorial, TextoTutoriales::boton_neumaticos_menu_tutorial);
    Etiqueta::Poner(guitext_boton_ajustes_menu_tutorial, TextoTutoriales::boton_ajustes_menu_tutorial);
    Etiqueta::Poner(guitext_boton_pilotos_menu_tutorial, TextoTutoriales::boton_pilotos_menu_tutorial);
    Etiqueta::Poner(guitext_boton_mejoras_menu_tutorial, TextoTutoriales::boton_mejoras_menu_tutorial);
    Etiqueta::Poner(guitext_boton_mantenimiento_menu_tutorial,
                    TextoTutoriales::boton_mantenimiento_menu_tutorial);
    Etiqueta::Poner(guitext_tutorial_neumaticos, TextoTutoriales::tutorial_neumaticos);
    Etiqueta::Poner(guitext_tutorial_ajustes, TextoTutoriales::tutorial_ajustes);
    Etiqueta::Poner(guitext_tutorial_piloto, TextoTutoriales::tutorial_piloto);
    Etiqueta::Poner(guitext_tutorial_mejoras, TextoTutoriales::tutorial_mejoras);
    Etiqueta::Poner(guitext_tutorial_mantenimiento, TextoTutoriales::tutorial_mantenimiento);
}
