#pragma once
#include <string>

#include "platform/Component.h"

class ControlCocheUsuario;

// The shoulder buttons of a game controller change lane: the left one to the lane button left of
// the lit one, the right one to the lane button on its right, as the buttons stand on the screen
// (inner, centre, outer). While the car waits for a lane, nothing is lit: the left shoulder takes
// the inner lane, the right one the outer. The press goes to the lane button itself, so a button
// that is hidden or locked takes no press from the controller either.
class CarrilesMando : public engine::Component {
public:
    static constexpr const char* kRutaControles = "CanvasCarrera/Controles/";

    ControlCocheUsuario* script_control_coche_usuario = nullptr;

    void Update() override;
    // The lane one step to the left (-1) or right (+1) of `carril` on the screen; lane 3, the
    // waiting lane, counts as beyond either end.
    static int CarrilVecino(int carril, int paso);

private:
    void PulsarCarril(int carril);
};
