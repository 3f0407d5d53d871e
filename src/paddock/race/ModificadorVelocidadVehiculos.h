#pragma once
#include "career/TipoConduccion.h"
#include "career/TipoNeumatico.h"
#include "platform/Component.h"

class ClimaCarrera;

// Turns the field's base speed and one car's condition into its target speed.
class ModificadorVelocidadVehiculos : public engine::Component {
public:
    ClimaCarrera* script_clima_carrera = nullptr;

    void Awake() override;

    float EstablecerVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor,
                                      TipoConduccion conduccion_seleccionada,
                                      TipoNeumatico neumatico_seleccionado,
                                      float reduccion_por_mal_mantenimiento, float estado_neumaticos,
                                      float gasolina);

    // The same rule with the track state given, so the table can be checked without a scene.
    static float CalcularVelocidad(float velocidad_base_vehiculos, bool fallo_motor,
                                   TipoConduccion conduccion_seleccionada,
                                   TipoNeumatico neumatico_seleccionado,
                                   float reduccion_por_mal_mantenimiento, float estado_neumaticos,
                                   float gasolina, bool pista_seca);
};
