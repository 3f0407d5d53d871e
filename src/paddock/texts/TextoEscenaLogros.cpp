/*
 * Fills each title label from the achievement text with the same index, skipping unset labels.
 */
#include "texts/TextoEscenaLogros.h"

#include <string>

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenaLogros::EstablecerTexto() {
    for (std::size_t i = 0; i < array_guitext_titulos_logros.size(); ++i)
        Etiqueta::Poner(array_guitext_titulos_logros[i], TextoJuego::GetTituloLogro(static_cast<int>(i)));
}
