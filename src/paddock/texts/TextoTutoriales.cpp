#include "texts/TextoTutoriales.h"

void TextoTutoriales::EstablecerIdioma(int indice_idioma) {
    if (indice_idioma < 0 || indice_idioma >= numero_idiomas) return;
    const auto i = static_cast<std::size_t>(indice_idioma);
#define TEXTO(id, es, en) id = array_##id[i];
#include "texts/TextoTutoriales.def"
#undef TEXTO
}
