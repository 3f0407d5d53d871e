#include "texts/TextoMenuEstrategiaNeumaticos.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuEstrategiaNeumaticos::EstablecerTexto() {
    for (int i = 0; i < numero_neumaticos; ++i)
        Etiqueta::Poner(array_guitext_neumaticos[static_cast<std::size_t>(i)],
                        TextoJuego::GetNombreNeumaticoSeleccionado(i));
    Etiqueta::Poner(guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Etiqueta::Poner(guitext_prestaciones_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
    Etiqueta::Poner(guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
}
