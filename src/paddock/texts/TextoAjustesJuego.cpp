/*
 * Switches the settings texts by expanding the shared table into one assignment per row.
 */
#include "texts/TextoAjustesJuego.h"

void TextoAjustesJuego::EstablecerIdioma(int indice_idioma) {
    if (indice_idioma != 0 && indice_idioma != 1) return;
    const auto i = static_cast<std::size_t>(indice_idioma);
#define TEXTO(id, es, en) id = array_##id[i];
#include "texts/TextoAjustesJuego.def"
#undef TEXTO
}
