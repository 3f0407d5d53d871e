#pragma once
#include "platform/Engine.h"

// The car templates of the three championship cars, one for the player and one for a computer car,
// with their editor values (base speed, turning rate, probes, contact volume) and their effects.
class PlantillasCoches {
public:
    // coche: championship car 0, 1 or 2.
    static engine::Template Player(int coche);
    static engine::Template IA(int coche);
    // Base speed and turning rate of each car's templates.
    static float VelocidadBase(int coche);
    static float VelocidadRotacion(int coche);
};
