#pragma once
#include <array>
#include <string>

#include "texts/ValidacionTexto.h"

// The texts of the settings panel in Spanish (language 0) and English (language 1), kept like
// TextoJuego: the public X holds the current language's text. TextoJuego::EstablecerIdioma switches
// these too.
class TextoAjustesJuego {
public:
    TextoAjustesJuego() = delete;

    // Any index but 0 or 1 changes nothing.
    static void EstablecerIdioma(int indice_idioma);

#define TEXTO(id, es, en) static inline std::string id = es;
#include "texts/TextoAjustesJuego.def"
#undef TEXTO

private:
    using Traducciones = std::array<std::string, 2>;

#define TEXTO(id, es, en) static inline const Traducciones array_##id = {es, en};
#include "texts/TextoAjustesJuego.def"
#undef TEXTO

    // A row without both texts, or with broken UTF-8, stops the build here.
#define TEXTO(id, es, en)                                                                         \
    static_assert(ValidacionTexto::EsTextoValido(es), "Spanish text missing or not UTF-8: " #id); \
    static_assert(ValidacionTexto::EsTextoValido(en), "English text missing or not UTF-8: " #id);
#include "texts/TextoAjustesJuego.def"
#undef TEXTO
};
