/*
 * Adds penalties and bonuses for tyres, fuel, maintenance, driving style and compound to a base
 * speed, then holds the result between 50 and 80. EstablecerVelocidadVehiculo only supplies the
 * track state, taken as dry when there is no ClimaCarrera, and the static CalcularVelocidad does
 * the sum without keeping anything between calls.
 */
#include "race/ModificadorVelocidadVehiculos.h"

#include "race/ClimaCarrera.h"

namespace {
// Pace of each compound on a dry and on a wet track, by TipoNeumatico.
constexpr float kCompuestoSeco[6] = {0.0f, -1.0f, -2.0f, -3.0f, -5.0f, -20.0f};
// The last two entries are the rain compounds: they lose least here and most in the dry row.
constexpr float kCompuestoMojado[6] = {-10.0f, -11.0f, -12.0f, -13.0f, -3.0f, -3.0f};
constexpr float kVelocidadMinima = 50.0f;
constexpr float kVelocidadMaxima = 80.0f;
}  // namespace

void ModificadorVelocidadVehiculos::Awake() {
    if (!script_clima_carrera) script_clima_carrera = GetComponent<ClimaCarrera>();
}

float ModificadorVelocidadVehiculos::EstablecerVelocidadVehiculo(float velocidad_base_vehiculos,
                                                                 bool fallo_motor,
                                                                 TipoConduccion conduccion_seleccionada,
                                                                 TipoNeumatico neumatico_seleccionado,
                                                                 float reduccion_por_mal_mantenimiento,
                                                                 float estado_neumaticos, float gasolina) {
    bool pista_seca = script_clima_carrera ? script_clima_carrera->pista_seca : true;
    return CalcularVelocidad(velocidad_base_vehiculos, fallo_motor, conduccion_seleccionada,
                             neumatico_seleccionado, reduccion_por_mal_mantenimiento, estado_neumaticos,
                             gasolina, pista_seca);
}

// Example on a dry track: base 70, tyres at 15 (-5), maintenance 1 (-1), apretar (+1) and compound
// index 2 (-2) give 63. With fuel at 2 the sum drops to 33 and is raised to 50.
float ModificadorVelocidadVehiculos::CalcularVelocidad(float velocidad_base_vehiculos, bool fallo_motor,
                                                       TipoConduccion conduccion_seleccionada,
                                                       TipoNeumatico neumatico_seleccionado,
                                                       float reduccion_por_mal_mantenimiento,
                                                       float estado_neumaticos, float gasolina,
                                                       bool pista_seca) {
    float b = 0.0f;
    // Only one of the two penalties applies. The limits are strict, so a condition of exactly 5
    // costs 5 and exactly 20 costs nothing.
    if (estado_neumaticos < 5.0f)
        b = -10.0f;
    else if (estado_neumaticos < 20.0f)
        b = -5.0f;
    if (gasolina <= 2.0f) b -= 30.0f;
    b -= reduccion_por_mal_mantenimiento;
    if (conduccion_seleccionada == TipoConduccion::apretar) b += 1.0f;
    if (conduccion_seleccionada == TipoConduccion::conservador) b -= 1.0f;
    int compuesto = static_cast<int>(neumatico_seleccionado);
    // A compound outside the table adds no term instead of reading past the array.
    if (compuesto >= 0 && compuesto < 6)
        b += pista_seca ? kCompuestoSeco[compuesto] : kCompuestoMojado[compuesto];
    b += velocidad_base_vehiculos;
    // An engine failure overrides the whole sum, however good the car's condition.
    if (fallo_motor) return kVelocidadMinima;
    if (b < kVelocidadMinima) return kVelocidadMinima;
    if (b > kVelocidadMaxima) return kVelocidadMaxima;
    return b;
}
