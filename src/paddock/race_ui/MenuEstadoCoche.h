/*
 * Declares the widgets of the status menu and the figures behind them. The widget pointers are
 * assigned from outside and may be null, in which case that output is skipped while the figure is
 * still calculated.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

// Declared only, since pointers are all the header needs.
class Coche;
class Neumaticos;

// The in-race car status menu: style, tyres, setup sets, the resulting effects and ratings.
class MenuEstadoCoche : public engine::Component {
public:
    engine::Image* icono_coche = nullptr;
    // Indexed by car number; an index without an entry gives an empty picture name.
    std::vector<std::string> array_texturas_icono_coche;
    engine::Image* icono_conduccion = nullptr;
    // Indexed by the numeric value of the driving style.
    std::vector<std::string> array_texturas_icono_conduccion;
    engine::Image* icono_neumatico = nullptr;
    // Indexed by the numeric value of the fitted compound.
    std::vector<std::string> array_texturas_icono_neumatico;
    std::array<engine::Text*, 4> array_texto_ajustes_coche{};  // engine, transmission, suspension, aero
    engine::Text* guitext_conduccion_seleccionada = nullptr;
    engine::Text* guitext_neumatico_seleccionado = nullptr;
    engine::Text* guitext_rendimiento_total = nullptr;
    engine::Text* guitext_reduccion_rendimiento_mantenimiento = nullptr;
    engine::Text* guitext_rendimiento_neto = nullptr;
    engine::Text* guitext_valor_resultante_velocidad = nullptr;
    engine::Text* guitext_valor_resultante_aceleracion = nullptr;
    engine::Text* guitext_valor_resultante_agarre = nullptr;
    engine::Text* guitext_valor_resultante_frenada = nullptr;
    engine::Text* guitext_valor_resultante_desgaste_neumaticos = nullptr;
    engine::Color color_rendimiento_normal = engine::Color::White();
    // Used for wear above 10 after scaling and for negative grip.
    engine::Color color_rendimiento_malo = engine::Color::Red();
    // Not owned; while it is null the car's modifiers count as 0.
    Coche* script_coche_player = nullptr;
    Neumaticos* script_neumaticos_player = nullptr;

    // Bonus points of the style, the same for speed and acceleration.
    float valor_velocidad_conduccion_seleccionada = 0.0f;
    float valor_velocidad_neumatico_seleccionado = 0.0f;
    // Wear coefficient before it is multiplied by five for display.
    float valor_desgaste_neumatico_seleccionado = 0.0f;
    float valor_resultante_velocidad = 0.0f;
    float valor_resultante_aceleracion = 0.0f;
    float valor_resultante_agarre = 0.0f;
    float valor_resultante_frenada = 0.0f;
    float valor_resultante_desgaste_neumaticos = 0.0f;
    // Rating before the maintenance loss; rendimiento_neto is this minus
    // rendimiento_mantenimiento.
    float rendimiento_total = 0.0f;
    float rendimiento_mantenimiento = 0.0f;
    float rendimiento_neto = 0.0f;
    std::array<std::string, 3> texto_sets{"SET 1", "SET 2", "SET 3"};
    // Overwritten by each EscribirPorcentaje call, so it holds the sign of the last figure
    // written.
    std::string signo_porcentaje;
    int coche_seleccionado = 0;

    void Start() override;

    // Call it after Start, and again whenever the menu must show fresh figures.
    void ActualizarEstado();

private:
    void ActualizarMantenimiento();
    void ActualizarIconos();
    void ActualizarSets();
    // The caller sets both values beforehand, as they are not always written.
    void ActualizarBonificaciones(float& bonificacion_conduccion, float& bonificacion_neumatico);
    void EscribirPorcentaje(engine::Text* texto, float valor);
};
