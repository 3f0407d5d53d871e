/*
 * Gathers the state of the player's car and writes it to the status menu as percentages, icons and
 * names. Start finds the car and its tyres; ActualizarEstado does the rest each time it is called,
 * since nothing here refreshes by itself. It first works out the maintenance loss and the bonuses
 * of driving style and tyres, then adds them to the car's modifiers and derives the total and net
 * ratings. Results are kept in members as well as written to the labels.
 */
#include "race_ui/MenuEstadoCoche.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/Neumaticos.h"
#include "race_ui/FormatoNumero.h"
#include "texts/TextoJuego.h"

namespace {

// Returns a reference, so the empty string has to be static to outlive the call. An index outside
// the table, or an empty table, gives that empty name instead of a read out of bounds.
const std::string& Elemento(const std::vector<std::string>& tabla, int i) {
    static const std::string vacio;
    if (i < 0 || i >= static_cast<int>(tabla.size())) return vacio;
    return tabla[static_cast<std::size_t>(i)];
}

// Top speed and acceleration points of each driving style and each compound.
constexpr float kBonificacionConduccion[] = {0.0f, 2.0f, 4.0f};
// Indexed by the number of the fitted compound, 0 to 5; the last three bring no points.
constexpr float kBonificacionNeumatico[] = {4.0f, 3.0f, 2.0f, 0.0f, 0.0f, 0.0f};

std::string Porcentaje(float valor) {
    return FormatoNumero::Fijo(valor, 2) + "%";
}

}  // namespace

// The car number is read once, here. A different selection made later is not noticed by
// ActualizarEstado.
void MenuEstadoCoche::Start() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    if (icono_coche)
        icono_coche->sprite = "TexturasIconosCoches/IconoMenuCoche_" + std::to_string(coche_seleccionado);
    // The player is searched for only if a link is missing, and a link that is already set is not
    // replaced.
    if (!script_coche_player || !script_neumaticos_player)
        if (engine::GameObject* player = engine::Engine::Get().FindWithTag("Player")) {
            if (!script_coche_player) script_coche_player = player->GetComponent<Coche>();
            if (!script_neumaticos_player) script_neumaticos_player = player->GetComponent<Neumaticos>();
        }
}

void MenuEstadoCoche::ActualizarEstado() {
    // Has to run before the net rating is calculated, which subtracts the loss stored by this
    // call.
    ActualizarMantenimiento();
    ActualizarIconos();
    ActualizarSets();
    // Must start at zero: ActualizarBonificaciones leaves them untouched for an unknown style or
    // when there are no tyres.
    float bonificacion_conduccion = 0.0f, bonificacion_neumatico = 0.0f;
    ActualizarBonificaciones(bonificacion_conduccion, bonificacion_neumatico);
    valor_desgaste_neumatico_seleccionado =
        script_neumaticos_player ? script_neumaticos_player->GetCoeficienteDesgasteNeumaticos() : 0.0f;

    float velocidad = script_coche_player ? script_coche_player->modificador_velocidad_maxima : 0.0f;
    float aceleracion = script_coche_player ? script_coche_player->modificador_aceleracion : 0.0f;
    // Both bonuses count in full for speed and again for acceleration. With a speed modifier of
    // 1.5, style 2 (4 points) and compound 0 (4 points), the result is 9.5.
    valor_resultante_velocidad = velocidad + bonificacion_conduccion + bonificacion_neumatico;
    valor_resultante_aceleracion = aceleracion + bonificacion_conduccion + bonificacion_neumatico;
    // Grip and braking take the car's modifier as it is, without a bonus.
    valor_resultante_agarre = script_coche_player ? script_coche_player->modificador_agarre_curva : 0.0f;
    valor_resultante_frenada = script_coche_player ? script_coche_player->modificador_frenos : 0.0f;

    // With all four results at 0 the rating is 2.3 * 1.357466 + 90, about 93.12. Each further
    // point adds about 1.36, and a point of style or tyre bonus adds twice that, as it is in both
    // speed and acceleration.
    rendimiento_total = (valor_resultante_velocidad + valor_resultante_aceleracion + valor_resultante_agarre +
                         valor_resultante_frenada + 2.3f) *
                            1.357466f +
                        90.0f;
    rendimiento_neto = rendimiento_total - rendimiento_mantenimiento;
    if (guitext_rendimiento_total) guitext_rendimiento_total->text = Porcentaje(rendimiento_total);
    if (guitext_rendimiento_neto) guitext_rendimiento_neto->text = Porcentaje(rendimiento_neto);

    // The same factor of five as in the setup menu, so the wear figures of the two menus can be
    // compared.
    valor_resultante_desgaste_neumaticos = 5.0f * valor_desgaste_neumatico_seleccionado;
    EscribirPorcentaje(guitext_valor_resultante_velocidad, valor_resultante_velocidad);
    EscribirPorcentaje(guitext_valor_resultante_aceleracion, valor_resultante_aceleracion);
    EscribirPorcentaje(guitext_valor_resultante_agarre, valor_resultante_agarre);
    EscribirPorcentaje(guitext_valor_resultante_frenada, valor_resultante_frenada);
    EscribirPorcentaje(guitext_valor_resultante_desgaste_neumaticos, valor_resultante_desgaste_neumaticos);

    // The limit is on the scaled value: a coefficient of 2 gives exactly 10 and keeps the normal
    // colour, 2.1 gives 10.5 and turns to the bad one.
    if (guitext_valor_resultante_desgaste_neumaticos)
        guitext_valor_resultante_desgaste_neumaticos->color =
            5.0f * valor_desgaste_neumatico_seleccionado > 10.0f ? color_rendimiento_malo
                                                                 : color_rendimiento_normal;
    // Zero grip still counts as normal; only a negative result changes colour.
    if (guitext_valor_resultante_agarre)
        guitext_valor_resultante_agarre->color =
            valor_resultante_agarre < 0.0f ? color_rendimiento_malo : color_rendimiento_normal;
}

// The loss is shown and subtracted at twice the value from DatosCoches: 1.5 becomes 3 and reads
// "-3.00%". Exactly 0 reads "OK".
void MenuEstadoCoche::ActualizarMantenimiento() {
    float reduccion = DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche();
    rendimiento_mantenimiento = 2.0f * reduccion;
    if (guitext_reduccion_rendimiento_mantenimiento)
        guitext_reduccion_rendimiento_mantenimiento->text =
            reduccion == 0.0f ? std::string("OK") : "-" + Porcentaje(rendimiento_mantenimiento);
}

// The enum values serve as table indexes, so the order of the picture tables must follow them.
// Without tyres the tyre icon keeps its last picture.
void MenuEstadoCoche::ActualizarIconos() {
    if (icono_coche) icono_coche->sprite = Elemento(array_texturas_icono_coche, coche_seleccionado);
    if (icono_conduccion)
        icono_conduccion->sprite = Elemento(array_texturas_icono_conduccion,
                                            static_cast<int>(DatosGenerales::conduccion_seleccionada));
    if (icono_neumatico && script_neumaticos_player)
        icono_neumatico->sprite = Elemento(array_texturas_icono_neumatico,
                                           static_cast<int>(script_neumaticos_player->neumaticos_montados));
}

void MenuEstadoCoche::ActualizarSets() {
    int c = coche_seleccionado;
    int sets[4] = {DatosCoches::GetAjustesMotorGuardado(c), DatosCoches::GetAjustesTransmisionGuardado(c),
                   DatosCoches::GetAjustesSuspensionGuardado(c),
                   DatosCoches::GetAjustesAerodinamicaGuardado(c)};
    // The order of sets[] must follow the order of the labels. The clamp keeps an odd stored value
    // inside texto_sets: 5 shows "SET 3" and -1 shows "SET 1".
    for (std::size_t k = 0; k < array_texto_ajustes_coche.size(); ++k)
        if (engine::Text* t = array_texto_ajustes_coche[k])
            t->text = texto_sets[static_cast<std::size_t>(std::clamp(sets[k], 0, 2))];
}

// Writes the two bonuses through its parameters, keeps a copy in members and updates the names of
// style and compound.
void MenuEstadoCoche::ActualizarBonificaciones(float& bonificacion_conduccion,
                                               float& bonificacion_neumatico) {
    int conduccion = static_cast<int>(DatosGenerales::conduccion_seleccionada);
    if (conduccion >= 0 && conduccion <= 2) {
        bonificacion_conduccion = kBonificacionConduccion[conduccion];
        // Pointers to the texts, not copies, so each refresh shows what TextoJuego holds at that
        // time.
        static const std::string* const kTitulos[] = {&TextoJuego::titulo_mapa_motor_conservador,
                                                      &TextoJuego::titulo_mapa_motor_equilibrado,
                                                      &TextoJuego::titulo_mapa_motor_agresivo};
        if (guitext_conduccion_seleccionada) guitext_conduccion_seleccionada->text = *kTitulos[conduccion];
    }
    // -1 stands for no tyres; it fails the range check below, so the bonus and the label stay as
    // they were.
    int compuesto =
        script_neumaticos_player ? static_cast<int>(script_neumaticos_player->neumaticos_montados) : -1;
    if (compuesto >= 0 && compuesto <= 5) {
        bonificacion_neumatico = kBonificacionNeumatico[compuesto];
        if (guitext_neumatico_seleccionado)
            guitext_neumatico_seleccionado->text = TextoJuego::GetNombreNeumaticoSeleccionado(compuesto);
    }
    valor_velocidad_conduccion_seleccionada = bonificacion_conduccion;
    valor_velocidad_neumatico_seleccionado = bonificacion_neumatico;
}

// A negative number carries its own minus sign.
void MenuEstadoCoche::EscribirPorcentaje(engine::Text* texto, float valor) {
    // Zero counts as positive and reads "+0.00%".
    signo_porcentaje = valor >= 0.0f ? "+" : "";
    if (texto) texto->text = signo_porcentaje + Porcentaje(valor);
}
