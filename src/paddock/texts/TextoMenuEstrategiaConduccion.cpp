#include "texts/TextoMenuEstrategiaConduccion.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuEstrategiaConduccion::EstablecerTexto() {
    Etiqueta::Poner(guitext_titulo_mapa_motor_conservador, TextoJuego::titulo_mapa_motor_conservador);
    Etiqueta::Poner(guitext_titulo_mapa_motor_equilibrado, TextoJuego::titulo_mapa_motor_equilibrado);
    Etiqueta::Poner(guitext_titulo_mapa_motor_agresivo, TextoJuego::titulo_mapa_motor_agresivo);
    Etiqueta::Poner(guitext_descripcion_mapa_motor_conservador,
                    TextoJuego::descripcion_mapa_motor_conservador);
    Etiqueta::Poner(guitext_descripcion_mapa_motor_equilibrado,
                    TextoJuego::descripcion_mapa_motor_equilibrado);
    Etiqueta::Poner(guitext_descripcion_mapa_motor_agresivo, TextoJuego::descripcion_mapa_motor_agresivo);
    Etiqueta::Poner(guitext_prestaciones_rendimiento, TextoJuego::prestaciones_rendimiento);
    Etiqueta::Poner(guitext_prestaciones_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
}
