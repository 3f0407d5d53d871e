#include "texts/TextoMenuEditorNombres.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuEditorNombres::EstablecerTexto() {
    Etiqueta::Poner(guitext_titulo, TextoJuego::boton_configuracion_parrilla);
    for (int fila = 0; fila < numero_filas; ++fila)
        Etiqueta::Poner(array_guitext_filas[static_cast<std::size_t>(fila)], TextoFila(fila));
}

std::string TextoMenuEditorNombres::TextoFila(int fila) {
    if (fila == 0) return TextoJuego::titulo_piloto + " PLAYER:";
    const std::string numero = (fila < 10 ? "0" : "") + std::to_string(fila);
    return TextoJuego::titulo_piloto + " IA " + numero + ":";
}
