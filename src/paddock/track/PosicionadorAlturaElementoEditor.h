#pragma once
#include "platform/Component.h"

// Sets a scenery object down on the ground below it (an object tagged "BaseTierra" or "BaseNieve"),
// and switches the collision volume of `colider` for the author.
class PosicionadorAlturaElementoEditor : public engine::Component {
public:
    static constexpr float kAlturaRayo = 200.0f;
    static constexpr float kLongitudRayo = 1000.0f;

    engine::GameObject* colider = nullptr;

    void Awake() override;
    // True when ground was found and the object moved onto it.
    bool PosicionarElemento();
    void ActivarColider();
    void DesactivarColider();

private:
    void SwitchColider(bool on);
};
