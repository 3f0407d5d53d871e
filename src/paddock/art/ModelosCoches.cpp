#include "art/ModelosCoches.h"

#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::MeshPrimitives;
using engine::Quaternion;
using engine::Vec3;

namespace {
const Color kCarbono = Color::FromRgb(34, 36, 40);
const Color kCasco = Color::FromRgb(250, 206, 40);
const Color kCristal = Color::FromRgb(38, 52, 70);

void Pieza(Mesh& m, const Mesh& pieza, Vec3 at, Vec3 euler = {}) {
    m.Append(pieza, Mat4::TRS(at, Quaternion::Euler(euler), Vec3::One()));
}
Mesh Caja(Vec3 size, Color c = Color::White()) {
    return MeshPrimitives::Box(size, c);
}
Mesh Cuna(Vec3 size, float ancho_arriba, float largo_arriba, Color c = Color::White()) {
    return MeshPrimitives::TaperedBox(size, ancho_arriba, largo_arriba, c);
}

// The wings and floor shared in spirit by both open-wheel cars.
void AleronDelantero(Mesh& m, float ancho, float z, bool doble) {
    Pieza(m, Caja({ancho, 0.05f, 0.45f}, kCarbono), {0, 0.14f, z});
    if (doble) Pieza(m, Caja({ancho * 0.9f, 0.04f, 0.3f}, kCarbono), {0, 0.22f, z - 0.22f}, {-12, 0, 0});
    for (float s : {-1.0f, 1.0f}) Pieza(m, Caja({0.04f, 0.26f, 0.55f}, kCarbono), {s * ancho / 2, 0.2f, z});
}

void AleronTrasero(Mesh& m, float ancho, float y, float z) {
    Pieza(m, Caja({ancho, 0.05f, 0.42f}, kCarbono), {0, y, z});
    Pieza(m, Caja({ancho, 0.04f, 0.25f}, kCarbono), {0, y + 0.14f, z - 0.2f}, {-18, 0, 0});
    for (float s : {-1.0f, 1.0f})
        Pieza(m, Caja({0.04f, 0.62f, 0.62f}, kCarbono), {s * ancho / 2, y - 0.18f, z - 0.05f});
    Pieza(m, Caja({0.08f, y - 0.3f, 0.15f}, kCarbono), {0, (y + 0.3f) / 2, z + 0.1f});
}

void Suspension(Mesh& m, float z, float ancho) {
    for (float s : {-1.0f, 1.0f}) Pieza(m, Caja({ancho, 0.03f, 0.06f}, kCarbono), {s * ancho / 2, 0.33f, z});
}
}  // namespace

std::vector<ModelosCoches::Rueda> ModelosCoches::Ruedas(int coche) {
    switch (coche) {
        case 1:
            return {{{-0.82f, 0.36f, 1.5f}, 0.36f, 0.32f},
                    {{0.82f, 0.36f, 1.5f}, 0.36f, 0.32f},
                    {{-0.82f, 0.37f, -1.45f}, 0.37f, 0.36f},
                    {{0.82f, 0.37f, -1.45f}, 0.37f, 0.36f}};
        case 2:
            return {{{-0.86f, 0.36f, 1.75f}, 0.36f, 0.34f},
                    {{0.86f, 0.36f, 1.75f}, 0.36f, 0.34f},
                    {{-0.82f, 0.37f, -1.6f}, 0.37f, 0.42f},
                    {{0.82f, 0.37f, -1.6f}, 0.37f, 0.42f}};
        default:
            return {{{-0.84f, 0.32f, 1.45f}, 0.32f, 0.28f},
                    {{0.84f, 0.32f, 1.45f}, 0.32f, 0.28f},
                    {{-0.8f, 0.35f, -1.35f}, 0.35f, 0.4f},
                    {{0.8f, 0.35f, -1.35f}, 0.35f, 0.4f}};
    }
}

Mesh ModelosCoches::Carroceria(int coche) {
    Mesh m;
    if (coche == 1) {  // endurance prototype: closed body with fenders over the wheels
        Pieza(m, Cuna({1.9f, 0.5f, 4.4f}, 0.86f, 0.92f), {0, 0.42f, 0});
        for (float s : {-1.0f, 1.0f}) {
            Pieza(m, Cuna({0.5f, 0.42f, 1.2f}, 0.7f, 0.75f), {s * 0.72f, 0.78f, 1.45f});
            Pieza(m, Cuna({0.52f, 0.45f, 1.3f}, 0.7f, 0.75f), {s * 0.72f, 0.8f, -1.45f});
        }
        Pieza(m, Cuna({1.7f, 0.22f, 0.8f}, 0.9f, 0.4f), {0, 0.28f, 2.45f});
        Pieza(m, Cuna({0.06f, 0.45f, 1.6f}, 1.0f, 0.6f), {0, 0.95f, -1.3f});
        return m;
    }
    bool moderno = coche == 2;
    float nariz = moderno ? 1.9f : 1.6f;
    Pieza(m, Cuna({0.48f, 0.32f, nariz}, 0.65f, 0.85f), {0, 0.34f, 0.85f + nariz / 2});
    Pieza(m, Caja({0.82f, 0.5f, 1.7f}), {0, 0.42f, 0.35f});
    float pontones = moderno ? 1.9f : 1.4f;
    for (float s : {-1.0f, 1.0f})
        Pieza(m, Cuna({0.58f, moderno ? 0.5f : 0.4f, pontones}, 0.75f, moderno ? 0.7f : 0.9f),
              {s * 0.62f, 0.34f, -0.35f});
    Pieza(m, Cuna({0.66f, 0.55f, 1.5f}, 0.5f, 0.85f), {0, 0.56f, -1.15f});
    Pieza(m, Cuna({0.32f, 0.38f, 0.55f}, 0.7f, 0.6f), {0, 0.88f, -0.25f});
    if (moderno) Pieza(m, Cuna({0.05f, 0.35f, 1.1f}, 1.0f, 0.5f), {0, 0.98f, -1.3f});
    return m;
}

Mesh ModelosCoches::Detalles(int coche) {
    Mesh m;
    if (coche == 1) {
        Pieza(m, Caja({1.8f, 0.06f, 4.5f}, kCarbono), {0, 0.12f, 0});
        Pieza(m, Cuna({0.95f, 0.42f, 1.6f}, 0.7f, 0.55f, kCristal), {0, 0.88f, 0.15f});
        Pieza(m, Caja({1.95f, 0.06f, 0.42f}, kCarbono), {0, 1.12f, -2.25f});
        for (float s : {-1.0f, 1.0f}) {
            Pieza(m, Caja({0.04f, 0.5f, 0.6f}, kCarbono), {s * 0.97f, 0.9f, -2.2f});
            Pieza(m, Caja({0.35f, 0.1f, 0.06f}, Color::FromRgb(255, 250, 214)), {s * 0.6f, 0.55f, 2.22f});
            Pieza(m, Caja({0.4f, 0.08f, 0.06f}, Color::FromRgb(220, 30, 30)), {s * 0.6f, 0.7f, -2.22f});
        }
        return m;
    }
    bool moderno = coche == 2;
    Pieza(m, Caja({1.4f, 0.06f, moderno ? 3.4f : 3.0f}, kCarbono), {0, 0.12f, -0.1f});
    AleronDelantero(m, moderno ? 2.0f : 1.8f, moderno ? 2.75f : 2.3f, moderno);
    AleronTrasero(m, moderno ? 1.05f : 0.95f, moderno ? 0.95f : 1.0f, moderno ? -2.35f : -2.05f);
    Pieza(m, MeshPrimitives::Sphere(0.16f, 10, 6, kCasco), {0, 0.8f, 0.05f});
    Pieza(m, Caja({0.25f, 0.06f, 0.05f}, kCarbono), {0, 0.84f, 0.2f});  // visor
    auto ruedas = Ruedas(coche);
    Suspension(m, ruedas[0].posicion.z, 1.6f);
    Suspension(m, ruedas[2].posicion.z, 1.5f);
    if (moderno) {
        // The halo: a hoop over the cockpit on a central pillar.
        Pieza(m, Caja({0.05f, 0.05f, 0.55f}, kCarbono), {-0.28f, 0.92f, 0.05f});
        Pieza(m, Caja({0.05f, 0.05f, 0.55f}, kCarbono), {0.28f, 0.92f, 0.05f});
        Pieza(m, Caja({0.6f, 0.05f, 0.05f}, kCarbono), {0, 0.92f, 0.32f});
        Pieza(m, Caja({0.06f, 0.28f, 0.05f}, kCarbono), {0, 0.8f, 0.55f}, {-20, 0, 0});
        Pieza(m, Caja({0.9f, 0.04f, 0.25f}, kCarbono), {0, 0.5f, -2.15f});  // beam wing
    }
    return m;
}

Mesh ModelosCoches::RuedaMesh() {
    Mesh m;
    Mat4 eje = Mat4::Rotation(Quaternion::Euler(0, 0, 90));
    m.Append(MeshPrimitives::Cylinder(0.5f, 1.0f, 14, Color::FromRgb(22, 22, 24)), eje);
    m.Append(MeshPrimitives::Cylinder(0.3f, 1.04f, 8, Color::FromRgb(150, 154, 160)), eje);
    return m;
}

void ModelosCoches::Registrar() {
    using engine::MeshLibrary;
    for (int c = 0; c < 3; ++c) {
        MeshLibrary::Register("Coches/Carroceria_" + std::to_string(c), [c] { return Carroceria(c); });
        MeshLibrary::Register("Coches/Detalles_" + std::to_string(c), [c] { return Detalles(c); });
    }
    MeshLibrary::Register("Coches/Rueda", [] { return RuedaMesh(); });
}
