#pragma once
#include <string>

#include "platform/Vec3.h"

// A grid slot ("PuntoInicioPlayers_" + j): where a car stands before the start and which way it faces.
struct PuntoParrilla {
    std::string nombre;
    engine::Vec3 posicion{};
    float rotacion_y = 0;  // heading in degrees about the up axis; 0 faces +z
    int linea = 0;
};
