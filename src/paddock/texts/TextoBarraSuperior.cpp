/*
 * Puts the game's current texts on the two top bar buttons, skipping absent labels.
 */
#include "texts/TextoBarraSuperior.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoBarraSuperior::EstablecerTexto() {
    Etiqueta::Poner(guitext_boton_atras, TextoJuego::boton_atras);
    Etiqueta::Poner(guitext_boton_menu_principal, TextoJuego::boton_menu_principal);
}
