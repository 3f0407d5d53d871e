#include "texts/TextoEscenaLogros.h"

#include <string>

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenaLogros::EstablecerTexto() {
    const std::array<const std::string*, numero_logros> titulos = {
        &TextoJuego::titulo_logro_0,  &TextoJuego::titulo_logro_1,  &TextoJuego::titulo_logro_2,
        &TextoJuego::titulo_logro_3,  &TextoJuego::titulo_logro_4,  &TextoJuego::titulo_logro_5,
        &TextoJuego::titulo_logro_6,  &TextoJuego::titulo_logro_7,  &TextoJuego::titulo_logro_8,
        &TextoJuego::titulo_logro_9,  &TextoJuego::titulo_logro_10, &TextoJuego::titulo_logro_11,
        &TextoJuego::titulo_logro_12, &TextoJuego::titulo_logro_13, &TextoJuego::titulo_logro_14,
        &TextoJuego::titulo_logro_15, &TextoJuego::titulo_logro_16, &TextoJuego::titulo_logro_17,
        &TextoJuego::titulo_logro_18, &TextoJuego::titulo_logro_19, &TextoJuego::titulo_logro_20,
        &TextoJuego::titulo_logro_21, &TextoJuego::titulo_logro_22, &TextoJuego::titulo_logro_23};
    for (std::size_t i = 0; i < titulos.size(); ++i)
        Etiqueta::Poner(array_guitext_titulos_logros[i], *titulos[i]);
}
