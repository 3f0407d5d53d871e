#include "texts/TextoMenuTutorialControles.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuTutorialControles::EstablecerTexto() {
    Etiqueta::Poner(guitext_titulo_tutorial, TextoJuego::titulo_tutorial);
    Etiqueta::Poner(guitext_titulo_carril_externo, TextoJuego::titulo_carril_externo);
    Etiqueta::Poner(guitext_titulo_carril_central, TextoJuego::titulo_carril_central);
    Etiqueta::Poner(guitext_titulo_carril_interno, TextoJuego::titulo_carril_interno);
    Etiqueta::Poner(guitext_informacion_boxes, TextoJuego::informacion_boxes);
}
