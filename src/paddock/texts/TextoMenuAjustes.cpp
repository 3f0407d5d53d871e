#include "texts/TextoMenuAjustes.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuAjustes::EstablecerTexto() {
    Etiqueta::Poner(guitext_boton_ajustes_motor, TextoJuego::boton_ajustes_motor);
    Etiqueta::Poner(guitext_boton_ajustes_transmision, TextoJuego::boton_ajustes_transmision);
    Etiqueta::Poner(guitext_boton_ajustes_suspension, TextoJuego::boton_ajustes_suspension);
    Etiqueta::Poner(guitext_boton_ajustes_aerodinamica, TextoJuego::boton_ajustes_aerodinamica);
    Etiqueta::Poner(guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Etiqueta::Poner(guitext_prestaciones_aceleracion, TextoJuego::prestaciones_aceleracion);
    Etiqueta::Poner(guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
    Etiqueta::Poner(guitext_prestaciones_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
    Etiqueta::Poner(guitext_prestaciones_frenada, TextoJuego::prestaciones_frenada);
}
