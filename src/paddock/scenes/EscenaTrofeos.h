#pragma once

namespace engine {
class Engine;
}

// "EscenaTrofeos": the selected car in front of a lit cabinet of twelve places, one gold trophy
// on a place for each championship that car has won; the trophies turn towards the car.
class EscenaTrofeos {
public:
    static void Construir(engine::Engine& e);
};
