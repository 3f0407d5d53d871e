/*
 * Copies the game's texts for the car's performance figures and section buttons into the labels of
 * the development scene.
 */
#include "texts/TextoEscenaDesarrolloCoche.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

// The labels receive the texts as they are now, so a change of language needs another call.
void TextoEscenaDesarrolloCoche::EstablecerTexto() {
    Etiqueta::Poner(guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Etiqueta::Poner(guitext_prestaciones_aceleracion, TextoJuego::prestaciones_aceleracion);
    Etiqueta::Poner(guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
    Etiqueta::Poner(guitext_prestaciones_frenada, TextoJuego::prestaciones_frenada);
    Etiqueta::Poner(guitext_boton_mejoras, TextoJuego::boton_mejoras);
    Etiqueta::Poner(guitext_boton_ajustes, TextoJuego::boton_ajustes);
    Etiqueta::Poner(guitext_boton_mantenimiento, TextoJuego::boton_mantenimiento);
}
