#pragma once
#include "career/TipoConduccion.h"
#include "career/TipoNeumatico.h"
#include "platform/Component.h"

class ClimaCarrera;

// Turns the field's base speed and one car's condition into its target speed on the track as the
// weather leaves it (the rule itself is ModeloVelocidad).
class ModificadorVelocidadVehiculos : public engine::Component {
public:
    ClimaCarrera* script_clima_carrera = nullptr;

    void Awake() override;

    float EstablecerVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor,
                                      TipoConduccion conduccion_seleccionada,
                                      TipoNeumatico neumatico_seleccionado,
                                      float reduccion_por_mal_mantenimiento, float estado_neumaticos,
                                      float gasolina);
};
