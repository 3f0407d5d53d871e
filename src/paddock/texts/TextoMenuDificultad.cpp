#include "texts/TextoMenuDificultad.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuDificultad::EstablecerTexto() {
    Etiqueta::Poner(guitext_titulo_dificultad_amateur, TextoJuego::titulo_dificultad_amateur);
    Etiqueta::Poner(guitext_titulo_dificultad_avanzado, TextoJuego::titulo_dificultad_avanzado);
    Etiqueta::Poner(guitext_titulo_dificultad_profesional, TextoJuego::titulo_dificultad_profesional);
    Etiqueta::Poner(guitext_info_dificultad_amateur, TextoJuego::info_dificultad_amateur);
    Etiqueta::Poner(guitext_info_dificultad_avanzado, TextoJuego::info_dificultad_avanzado);
    Etiqueta::Poner(guitext_info_dificultad_profesional, TextoJuego::info_dificultad_profesional);
}
