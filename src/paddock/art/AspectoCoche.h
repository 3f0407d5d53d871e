#pragma once
#include "platform/Component.h"

// Gives a race car the art kit's look once the grid has dressed it: the template's stand-in body
// pieces under "Coche" are hidden and the championship car's bodywork takes their place in the same
// livery material (so a livery change still shows), with its fixed-colour parts; the wheels of both
// wheel sets become the kit's wheels, their axles moved to the model's axle lines. The objects stay
// the ones the race moves (body sway and impacts on "Coche", wheel spin on the axles, the detail
// switch on the wheel sets, the effects the car switches on and off), so the race never notices. A
// computer car's minimap marker takes its livery colour.
class AspectoCoche : public engine::Component {
public:
    int coche = 0;  // championship car 0..2

    void Start() override;

private:
    void Carroceria(engine::GameObject& grupo) const;
    void Ruedas(engine::GameObject& juego) const;
    // The template's effect emitters in the kit's smoke look: light tyre smoke when a wheel locks,
    // dark smoke from a failing engine, a grey cloud after a knock.
    void Efectos(engine::GameObject& raiz) const;
};
