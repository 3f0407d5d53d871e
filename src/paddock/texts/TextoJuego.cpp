#include "texts/TextoJuego.h"

#include <array>

#include "career/DatosGenerales.h"
#include "career/TipoNeumatico.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoGuia.h"

void TextoJuego::EstablecerIdioma(int indice_idioma) {
    if (indice_idioma < 0 || indice_idioma >= numero_idiomas) return;
    const auto i = static_cast<std::size_t>(indice_idioma);
    idioma_actual_ = indice_idioma;
#define TEXTO(id, es, en) id = array_##id[i];
#define TEXTO_DE(id, tabla, es, en) id = array_##tabla[i];
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE
    TextoGuia::EstablecerIdioma(indice_idioma);
    TextoAjustesJuego::EstablecerIdioma(indice_idioma);
}

void TextoJuego::EstablecerIdiomaGuardado() {
    if (DatosGenerales::GetIdiomaEstablecido())
        EstablecerIdioma(DatosGenerales::GetIdiomaSeleccionadoGuardado());
}

std::string TextoJuego::GetTituloLogro(int logro) {
    static const std::array<const std::string*, 24> titulos = {
        &titulo_logro_0,  &titulo_logro_1,  &titulo_logro_2,  &titulo_logro_3,  &titulo_logro_4,
        &titulo_logro_5,  &titulo_logro_6,  &titulo_logro_7,  &titulo_logro_8,  &titulo_logro_9,
        &titulo_logro_10, &titulo_logro_11, &titulo_logro_12, &titulo_logro_13, &titulo_logro_14,
        &titulo_logro_15, &titulo_logro_16, &titulo_logro_17, &titulo_logro_18, &titulo_logro_19,
        &titulo_logro_20, &titulo_logro_21, &titulo_logro_22, &titulo_logro_23};
    if (logro < 0 || logro >= static_cast<int>(titulos.size())) return {};
    return *titulos[static_cast<std::size_t>(logro)];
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
