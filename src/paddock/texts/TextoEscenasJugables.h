#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"

// Fixed labels of the race scenes: weather box, side list, pause and end panels, chronometer,
// driving-style descriptions and the four central warnings. Attached in the race scene.
class TextoEscenasJugables : public engine::Component {
public:
    static constexpr int numero_avisos_centrales = 4;

    engine::Text* guitext_info_condiciones_climaticas_actuales = nullptr;
    engine::Text* guitext_info_agua_en_pista = nullptr;
    engine::Text* guitext_boton_entrenamiento = nullptr;
    engine::Text* guitext_tabla_de_posiciones = nullptr;
    engine::Text* guitext_boton_continuar = nullptr;
    engine::Text* guitext_boton_abandonar = nullptr;
    engine::Text* guitext_tiempo_actual_crono = nullptr;
    // The best lap is named twice: on the HUD and on the end panel.
    engine::Text* guitext_texto_mejor_tiempo_vuelta = nullptr;
    engine::Text* guitext_texto_mejor_tiempo_vuelta_final = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_conservador = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_equilibrado = nullptr;
    engine::Text* guitext_descripcion_mapa_motor_agresivo = nullptr;
    // Texts of the central information panels 1-4 (engine, worn tyres, dry tyres, rain tyres).
    std::array<engine::Text*, numero_avisos_centrales> array_guitext_info_panel_informacion_carrera{};

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
};
