#include "texts/TextoEscenaPilotos.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenaPilotos::EstablecerTexto() {
    for (const EtiquetasParametrosPiloto& panel : array_paneles_parametros) EstablecerTextoPanel(panel);
    Etiqueta::Poner(guitext_boton_reemplazar, TextoJuego::boton_reemplazar);
    Etiqueta::Poner(guitext_sueldo, TextoJuego::sueldo + ":");
    for (engine::Text* etiqueta : array_guitext_nivel_maximo_alcanzado)
        Etiqueta::Poner(etiqueta, TextoJuego::titulo_nivel_maximo_alcanzado);
    Etiqueta::Poner(guitext_titulo_piloto_actual, TextoJuego::titulo_piloto_actual);
    Etiqueta::Poner(guitext_boton_aceptar, TextoJuego::boton_aceptar);
    Etiqueta::Poner(guitext_boton_cancelar, TextoJuego::boton_cancelar);
}

void TextoEscenaPilotos::EstablecerTextoPanel(const EtiquetasParametrosPiloto& panel) {
    Etiqueta::Poner(panel.guitext_rendimiento_del_motor, TextoJuego::titulo_parametro_rendimiento_del_motor);
    Etiqueta::Poner(panel.guitext_toma_curvas, TextoJuego::titulo_parametro_toma_curvas);
    Etiqueta::Poner(panel.guitext_desgaste_neumaticos, TextoJuego::titulo_parametro_desgaste_neumaticos);
    Etiqueta::Poner(panel.guitext_integridad_vehiculo, TextoJuego::titulo_parametro_integridad_vehiculo);
    Etiqueta::Poner(panel.guitext_carisma, TextoJuego::titulo_parametro_carisma);
    Etiqueta::Poner(panel.guitext_agresividad, TextoJuego::titulo_parametro_agresividad);
    Etiqueta::Poner(panel.guitext_experiencia, TextoJuego::titulo_parametro_experiencia);
    Etiqueta::Poner(panel.guitext_motivacion, TextoJuego::titulo_parametro_motivacion);
    Etiqueta::Poner(panel.guitext_adelantamiento, TextoJuego::titulo_parametro_adelantamiento);
}
