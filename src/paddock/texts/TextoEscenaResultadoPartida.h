#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the race result scene: the money summary, the race summary, the championship
// reward headings and the car-wear panel.
class TextoEscenaResultadoPartida : public engine::Component {
public:
    engine::Text* guitext_boton_continuar = nullptr;
    engine::Text* guitext_boton_ver_repeticion = nullptr;
    engine::Text* guitext_boton_grafico_carrera = nullptr;  // the lap times' chart in training

    // Summary lines; the values beside them are written by the result scene.
    engine::Text* guitext_dinero_etapa_completada = nullptr;
    engine::Text* guitext_dinero_objetivo_patrocinador = nullptr;
    engine::Text* guitext_dinero_etapa_por_posicion = nullptr;
    engine::Text* guitext_dinero_campeonato_ganado = nullptr;
    engine::Text* guitext_dinero_conseguido_etapa = nullptr;
    engine::Text* guitext_posicion = nullptr;
    engine::Text* guitext_tiempo = nullptr;
    engine::Text* guitext_etapa = nullptr;
    engine::Text* guitext_puntuacion = nullptr;
    engine::Text* guitext_gastos_equipo = nullptr;
    engine::Text* guitext_gastos_piloto = nullptr;

    engine::Text* guitext_titulo_recompensa_finalizacion_campeonato = nullptr;
    engine::Text* guitext_titulo_recompensa_ganador_campeonato = nullptr;
    // Column headings of the lap list.
    engine::Text* guitext_vuelta = nullptr;
    engine::Text* guitext_tiempo_vuelta = nullptr;
    // Car-wear panel.
    engine::Text* guitext_boton_activar_panel_neumaticos = nullptr;
    engine::Text* guitext_boton_activar_panel_motor = nullptr;
    engine::Text* guitext_boton_activar_panel_transmision = nullptr;
    engine::Text* guitext_boton_activar_panel_suspension = nullptr;
    engine::Text* guitext_boton_activar_panel_aerodinamica = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();

private:
    void EstablecerTextoResumen();
};
