#pragma once
#include "platform/Text.h"

// The skill and personality labels of one driver panel of the drivers scene.
struct EtiquetasParametrosPiloto {
    engine::Text* guitext_rendimiento_del_motor = nullptr;
    engine::Text* guitext_toma_curvas = nullptr;
    engine::Text* guitext_desgaste_neumaticos = nullptr;
    engine::Text* guitext_integridad_vehiculo = nullptr;
    engine::Text* guitext_carisma = nullptr;
    engine::Text* guitext_agresividad = nullptr;
    engine::Text* guitext_experiencia = nullptr;
    engine::Text* guitext_motivacion = nullptr;
    engine::Text* guitext_adelantamiento = nullptr;
};
