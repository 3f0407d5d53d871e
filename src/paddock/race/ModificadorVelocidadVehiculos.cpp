/*
 * Fills a ModeloVelocidad::Condicion from the caller's values and the weather component's track
 * state, then returns the model's target speed.
 */
#include "race/ModificadorVelocidadVehiculos.h"

#include "race/ClimaCarrera.h"
#include "race/ModeloVelocidad.h"

void ModificadorVelocidadVehiculos::Awake() {
    // A reference set beforehand is kept; otherwise the lookup may leave it null, which
    // EstablecerVelocidadVehiculo allows for.
    if (!script_clima_carrera) script_clima_carrera = GetComponent<ClimaCarrera>();
}

float ModificadorVelocidadVehiculos::EstablecerVelocidadVehiculo(float velocidad_base_vehiculos,
                                                                 bool fallo_motor,
                                                                 TipoConduccion conduccion_seleccionada,
                                                                 TipoNeumatico neumatico_seleccionado,
                                                                 float reduccion_por_mal_mantenimiento,
                                                                 float estado_neumaticos, float gasolina) {
    ModeloVelocidad::Condicion condicion;
    condicion.velocidad_base = velocidad_base_vehiculos;
    condicion.reduccion_mal_mantenimiento = reduccion_por_mal_mantenimiento;
    condicion.estado_neumaticos = estado_neumaticos;
    condicion.gasolina = gasolina;
    condicion.conduccion = conduccion_seleccionada;
    condicion.neumatico = neumatico_seleccionado;
    condicion.fallo_motor = fallo_motor;
    // Read at each call, so a change of weather counts from the next call on. Without a weather
    // component the track is taken as dry, which selects the dry compound table.
    condicion.pista_seca = script_clima_carrera ? script_clima_carrera->pista_seca : true;
    return ModeloVelocidad::VelocidadObjetivo(condicion);
}
