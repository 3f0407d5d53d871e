#include "texts/TextoJuego.h"

#include "career/DatosGenerales.h"
#include "career/TipoNeumatico.h"

void TextoJuego::EstablecerIdioma(int indice_idioma) {
    if (indice_idioma < 0 || indice_idioma >= numero_idiomas) return;
    const auto i = static_cast<std::size_t>(indice_idioma);
#define TEXTO(id, es, en) id = array_##id[i];
#define TEXTO_DE(id, tabla, es, en) id = array_##tabla[i];
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE
}

void TextoJuego::EstablecerIdiomaGuardado() {
    if (DatosGenerales::GetIdiomaEstablecido())
        EstablecerIdioma(DatosGenerales::GetIdiomaSeleccionadoGuardado());
}

std::string TextoJuego::GetNombreNeumaticoSeleccionado(int indice_neumatico) {
    switch (static_cast<TipoNeumatico>(indice_neumatico)) {
        case TipoNeumatico::super_blandos:
            return titulo_neumaticos_super_blandos;
        case TipoNeumatico::blandos:
            return titulo_neumaticos_blandos;
        case TipoNeumatico::medios:
            return titulo_neumaticos_medios;
        case TipoNeumatico::duros:
            return titulo_neumaticos_duros;
        case TipoNeumatico::lluvia_intermedios:
            return titulo_neumaticos_lluvia_intermedios;
        case TipoNeumatico::lluvia_extrema:
            return titulo_neumaticos_lluvia_extrema;
    }
    return {};
}
