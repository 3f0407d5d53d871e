#pragma once
#include "platform/Component.h"

class Coche;
class GestionadorSalida;

// The player's fuel tank (100 = full). Fuel burns with the distance driven; only a pit stop refills it.
class DepositoGasolina : public engine::Component {
public:
    // Fuel used per unit of distance.
    static constexpr float kConsumoPorUnidad = 0.002f;

    float estado_deposito_gasolina = 100.0f;
    Coche* script_coche_player = nullptr;  // editor: the car the tank belongs to
    GestionadorSalida* script_gestionar_salida = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fuel level held within [1, 100].
    float GetEstadoDepositoGasolina() const;
    void RestaurarDepositoGasolina() { estado_deposito_gasolina = 100.0f; }

private:
    void BuscarReferencias();
};
