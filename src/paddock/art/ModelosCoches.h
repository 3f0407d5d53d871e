#pragma once
#include "platform/Mesh.h"

// The three championship cars as meshes made by code: a classic open-wheel car (car 0), an
// endurance prototype (car 1) and a 2022-style open-wheel car (car 2). Each has a bodywork mesh that
// takes the livery ("Coches/Carroceria_<c>"), a mesh of fixed-colour parts (wings, floor, helmet,
// "Coches/Detalles_<c>") and shares the wheel "Coches/Rueda" (axis along x, radius 0.5, width 1).
// Lengths are in metres, +z forward.
class ModelosCoches {
public:
    struct Rueda {
        engine::Vec3 posicion;
        float radio;
        float ancho;
    };
    static engine::Mesh Carroceria(int coche);
    static engine::Mesh Detalles(int coche);
    static engine::Mesh RuedaMesh();
    // The four wheels of a car: front left, front right, rear left, rear right.
    static std::vector<Rueda> Ruedas(int coche);
    // Registers every mesh above in the mesh library (built on first use).
    static void Registrar();
};
