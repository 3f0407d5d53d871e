/*
 * Fills the shop panel's labels, taking the explanatory texts from TextoGuia and the close button
 * from TextoJuego, whose current languages TextoJuego::EstablecerIdioma switches together.
 */
#include "texts/TextoMenuTienda.h"

#include "texts/Etiqueta.h"
#include "texts/TextoGuia.h"
#include "texts/TextoJuego.h"

void TextoMenuTienda::EstablecerTexto() {
    Etiqueta::Poner(guitext_titulo, TextoGuia::titulo_tienda);
    Etiqueta::Poner(guitext_sin_dinero_real, TextoGuia::tienda_sin_dinero_real);
    Etiqueta::Poner(guitext_como_ganar_dinero, TextoGuia::tienda_como_ganar_dinero);
    Etiqueta::Poner(guitext_videos_recompensa, TextoGuia::tienda_videos_recompensa);
    Etiqueta::Poner(guitext_boton_cerrar, TextoJuego::boton_cerrar);
}
