#include "texts/TextoEscenaPatrocinadores.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenaPatrocinadores::EstablecerTexto() {
    Etiqueta::Poner(guitext_patrocinadores_por_carrera, TextoJuego::patrocinadores_por_carrera);
    Etiqueta::Poner(guitext_patrocinadores_por_objetivo, TextoJuego::patrocinadores_por_objetivo);
}
