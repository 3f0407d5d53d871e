#pragma once
#include <array>
#include <string>

#include "texts/ValidacionTexto.h"

// Every interface text of the game in Spanish (language 0) and English (language 1). Each text has
// an identifier X: the private table array_X holds both translations and the public X holds the
// text of the current language, Spanish until EstablecerIdioma is called. The rows themselves live
// in TextoJuego.def so translators edit one file of data.
class TextoJuego {
public:
    TextoJuego() = delete;

    static constexpr int idioma_espanol = 0;
    static constexpr int idioma_ingles = 1;
    static constexpr int numero_idiomas = 2;

    // Copies language `indice_idioma` (0 or 1) into every current text. Any other value changes
    // nothing, so a damaged saved language can never empty the screens.
    static void EstablecerIdioma(int indice_idioma);
    // The language in force (0 or 1).
    static int IdiomaActual() { return idioma_actual_; }
    // The saved language, once the player has established one, as the launch applies it; until then
    // the language in force stays.
    static void EstablecerIdiomaGuardado();
    // Current name of a TipoNeumatico value (0-5); empty for any other value.
    static std::string GetNombreNeumaticoSeleccionado(int indice_neumatico);
    // Current title of achievement `logro` (0-23); empty for any other value.
    static std::string GetTituloLogro(int logro);

    // Current texts: TextoJuego::boton_continuar and so on.
#define TEXTO(id, es, en) static inline std::string id = es;
#define TEXTO_DE(id, tabla, es, en) static inline std::string id = es;
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE

private:
    static inline int idioma_actual_ = idioma_espanol;
    using Traducciones = std::array<std::string, numero_idiomas>;

#define TEXTO(id, es, en) static inline const Traducciones array_##id = {es, en};
#define TEXTO_DE(id, tabla, es, en) static inline const Traducciones array_##tabla = {es, en};
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE

    // A row without both texts, or with broken UTF-8, stops the build here.
#define TEXTO(id, es, en)                                                                         \
    static_assert(ValidacionTexto::EsTextoValido(es), "Spanish text missing or not UTF-8: " #id); \
    static_assert(ValidacionTexto::EsTextoValido(en), "English text missing or not UTF-8: " #id);
#define TEXTO_DE(id, tabla, es, en) TEXTO(id, es, en)
#include "texts/TextoJuego.def"
#undef TEXTO
#undef TEXTO_DE
};
