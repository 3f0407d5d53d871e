#pragma once
#include "platform/Component.h"

// The player's car setup: one choice 0..2 per area (engine, transmission, suspension, aerodynamics),
// loaded from and saved to the car data at once. Coche turns the choices into its modifiers.
class AjustesCoche : public engine::Component {
public:
    int coche_seleccionado = 0;
    int indice_ajustes_motor = 1;
    int indice_ajustes_transmision = 1;
    int indice_ajustes_suspension = 1;
    int indice_ajustes_aerodinamica = 1;

    // Loads the saved setup when the car is created, before Coche computes its modifiers.
    void Awake() override;

    // The argument is not used: the component's own selected car is.
    void EstablecerConfiguracionGuardada(int coche);
    void SetAjustesMotor(int i);
    void SetAjustesTransmision(int i);
    void SetAjustesSuspension(int i);
    void SetAjustesAerodinamica(int i);
    int GetAjustesMotor() const { return indice_ajustes_motor; }
    int GetAjustesTransmision() const { return indice_ajustes_transmision; }
    int GetAjustesSuspension() const { return indice_ajustes_suspension; }
    int GetAjustesAerodinamica() const { return indice_ajustes_aerodinamica; }
};
