#include "texts/TextoEscenaResultadoPartida.h"

#include "career/DatosGenerales.h"
#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenaResultadoPartida::EstablecerTexto() {
    Etiqueta::Poner(guitext_boton_continuar, TextoJuego::boton_continuar);
    Etiqueta::Poner(guitext_boton_ver_repeticion, TextoJuego::boton_ver_repeticion);
    Etiqueta::Poner(guitext_boton_grafico_carrera, DatosGenerales::modo == TipoModo::entrenamiento
                                                       ? TextoJuego::grafico_tiempos_vuelta
                                                       : TextoJuego::grafico_carrera);
    EstablecerTextoResumen();
    Etiqueta::Poner(guitext_titulo_recompensa_finalizacion_campeonato,
                    TextoJuego::titulo_recompensa_finalizacion_campeonato);
    Etiqueta::Poner(guitext_titulo_recompensa_ganador_campeonato,
                    TextoJuego::titulo_recompensa_ganador_campeonato);
    Etiqueta::Poner(guitext_vuelta, TextoJuego::vuelta);
    Etiqueta::Poner(guitext_tiempo_vuelta, TextoJuego::tiempo);
    Etiqueta::Poner(guitext_boton_activar_panel_neumaticos, TextoJuego::boton_activar_panel_neumaticos);
    Etiqueta::Poner(guitext_boton_activar_panel_motor, TextoJuego::boton_activar_panel_motor);
    Etiqueta::Poner(guitext_boton_activar_panel_transmision, TextoJuego::boton_activar_panel_transmision);
    Etiqueta::Poner(guitext_boton_activar_panel_suspension, TextoJuego::boton_activar_panel_suspension);
    Etiqueta::Poner(guitext_boton_activar_panel_aerodinamica, TextoJuego::boton_activar_panel_aerodinamica);
}

void TextoEscenaResultadoPartida::EstablecerTextoResumen() {
    Etiqueta::Poner(guitext_dinero_etapa_completada, TextoJuego::dinero_etapa_completada + ": ");
    Etiqueta::Poner(guitext_dinero_objetivo_patrocinador, TextoJuego::dinero_objetivo_patrocinador + ": ");
    Etiqueta::Poner(guitext_dinero_etapa_por_posicion, TextoJuego::dinero_etapa_por_posicion + ": ");
    Etiqueta::Poner(guitext_dinero_campeonato_ganado, TextoJuego::dinero_campeonato_ganado + ": ");
    Etiqueta::Poner(guitext_dinero_conseguido_etapa, TextoJuego::dinero_conseguido_etapa + ": ");
    Etiqueta::Poner(guitext_posicion, TextoJuego::posicion + ": ");
    Etiqueta::Poner(guitext_tiempo, TextoJuego::tiempo + ": ");
    Etiqueta::Poner(guitext_etapa, TextoJuego::etapa + ": ");
    Etiqueta::Poner(guitext_puntuacion, TextoJuego::puntuacion + ": ");
    Etiqueta::Poner(guitext_gastos_equipo, TextoJuego::gastos_equipo + ": ");
    Etiqueta::Poner(guitext_gastos_piloto, TextoJuego::gastos_piloto + ": ");
}
