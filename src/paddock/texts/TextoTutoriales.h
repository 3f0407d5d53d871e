#pragma once
#include <array>
#include <string>

#include "texts/ValidacionTexto.h"

// The tutorial panels' own two-language table, built like TextoJuego: array_X holds the Spanish
// (0) and English (1) texts of identifier X, and X the current one, Spanish at first. The rows
// live in TextoTutoriales.def. The language menu switches it together with TextoJuego.
class TextoTutoriales {
public:
    TextoTutoriales() = delete;

    static constexpr int numero_idiomas = 2;

    // Copies language `indice_idioma` (0 or 1) into every current text; other values change nothing.
    static void EstablecerIdioma(int indice_idioma);

#define TEXTO(id, es, en) static inline std::string id = es;
#include "texts/TextoTutoriales.def"
#undef TEXTO

private:
    using Traducciones = std::array<std::string, numero_idiomas>;

#define TEXTO(id, es, en) static inline const Traducciones array_##id = {es, en};
#include "texts/TextoTutoriales.def"
#undef TEXTO

    // A row without both texts, or with broken UTF-8, stops the build here.
#define TEXTO(id, es, en)                                                                         \
    static_assert(ValidacionTexto::EsTextoValido(es), "Spanish text missing or not UTF-8: " #id); \
    static_assert(ValidacionTexto::EsTextoValido(en), "English text missing or not UTF-8: " #id);
#include "texts/TextoTutoriales.def"
#undef TEXTO
};
