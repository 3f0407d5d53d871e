#include "texts/TextoEscenasJugables.h"

#include <string>

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoEscenasJugables::EstablecerTexto() {
    Etiqueta::Poner(guitext_info_condiciones_climaticas_actuales,
                    TextoJuego::info_condiciones_climaticas_actuales);
    Etiqueta::Poner(guitext_info_agua_en_pista, TextoJuego::info_agua_en_pista);
    Etiqueta::Poner(guitext_boton_entrenamiento, TextoJuego::boton_entrenamiento);
    Etiqueta::Poner(guitext_tabla_de_posiciones, TextoJuego::tabla_de_posiciones);
    Etiqueta::Poner(guitext_boton_continuar, TextoJuego::boton_continuar);
    Etiqueta::Poner(guitext_boton_abandonar, TextoJuego::boton_abandonar);
    Etiqueta::Poner(guitext_tiempo_actual_crono, TextoJuego::tiempo_actual_crono + ":");
    Etiqueta::Poner(guitext_texto_mejor_tiempo_vuelta, TextoJuego::texto_mejor_tiempo_vuelta + ":");
    Etiqueta::Poner(guitext_texto_mejor_tiempo_vuelta_final, TextoJuego::texto_mejor_tiempo_vuelta + ":");
    Etiqueta::Poner(guitext_descripcion_mapa_motor_conservador,
                    TextoJuego::descripcion_mapa_motor_conservador);
    Etiqueta::Poner(guitext_descripcion_mapa_motor_equilibrado,
                    TextoJuego::descripcion_mapa_motor_equilibrado);
    Etiqueta::Poner(guitext_descripcion_mapa_motor_agresivo, TextoJuego::descripcion_mapa_motor_agresivo);
    const std::array<const std::string*, numero_avisos_centrales> avisos = {
        &TextoJuego::info_panel_informacion_carrera_1, &TextoJuego::info_panel_informacion_carrera_2,
        &TextoJuego::info_panel_informacion_carrera_3, &TextoJuego::info_panel_informacion_carrera_4};
    for (std::size_t i = 0; i < avisos.size(); ++i)
        Etiqueta::Poner(array_guitext_info_panel_informacion_carrera[i], *avisos[i]);
}
