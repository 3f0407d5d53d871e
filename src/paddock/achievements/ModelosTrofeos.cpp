#include "achievements/ModelosTrofeos.h"

#include <cmath>

#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::MeshPrimitives;
using engine::Quaternion;
using engine::Vec3;

namespace {
const Color kOro = Color::FromRgb(236, 182, 48);
const Color kOroClaro = Color::FromRgb(255, 220, 110);
const Color kNegro = Color::FromRgb(24, 24, 28);
const Color kMadera = Color::FromRgb(92, 56, 34);
const Color kMaderaOscura = Color::FromRgb(58, 34, 22);
const Color kFondoVitrina = Color::FromRgb(34, 40, 58);

constexpr float kAltoEstante = 0.08f, kAltoPeana = 0.1f, kFondo = 1.1f;

void Pieza(Mesh& m, const Mesh& pieza, Vec3 en, Vec3 escala = Vec3::One()) {
    m.Append(pieza, Mat4::TRS(en, Quaternion::Identity(), escala));
}

// A handle: a loop of beads from the rim out and down to the bowl's waist, on side `lado` (-1, 1).
void Asa(Mesh& m, float lado) {
    const Mesh cuenta = MeshPrimitives::Sphere(0.034f, 8, 6, kOro);
    const float cx = lado * 0.25f, cy = 0.72f, radio = 0.13f;
    for (int k = 0; k <= 10; ++k) {
        float a = 3.14159265f * (static_cast<float>(k) / 10.0f - 0.5f);  // from the top round the outside
        Pieza(m, cuenta, {cx + lado * radio * std::cos(a), cy - radio * std::sin(a), 0});
    }
}
}  // namespace

Mesh ModelosTrofeos::Copa() {
    Mesh m;
    Pieza(m, MeshPrimitives::Box({0.5f, 0.12f, 0.5f}, kNegro), {0, 0.06f, 0});
    Pieza(m, MeshPrimitives::Box({0.4f, 0.1f, 0.4f}, kNegro), {0, 0.17f, 0});
    Pieza(m, MeshPrimitives::Box({0.26f, 0.07f, 0.02f}, kOroClaro), {0, 0.065f, 0.255f});
    Pieza(m, MeshPrimitives::Cylinder(0.15f, 0.03f, 24, kOro), {0, 0.235f, 0});
    Pieza(m, MeshPrimitives::Cylinder(0.045f, 0.24f, 16, kOro), {0, 0.36f, 0});
    Pieza(m, MeshPrimitives::Sphere(0.075f, 16, 10, kOro), {0, 0.34f, 0});
    Pieza(m, MeshPrimitives::Sphere(0.5f, 24, 16, kOro), {0, 0.66f, 0}, {0.52f, 0.56f, 0.52f});
    Pieza(m, MeshPrimitives::Cylinder(0.27f, 0.05f, 28, kOroClaro), {0, 0.72f, 0});
    Pieza(m, MeshPrimitives::Cylinder(0.2f, 0.04f, 24, kOro), {0, 0.93f, 0});
    Pieza(m, MeshPrimitives::Sphere(0.05f, 12, 8, kOroClaro), {0, 0.99f, 0});
    Asa(m, -1);
    Asa(m, 1);
    m.RecalculateBounds();
    return m;
}

Mesh ModelosTrofeos::Peana() {
    Mesh m;
    Pieza(m, MeshPrimitives::Cylinder(0.34f, kAltoPeana, 28, kMaderaOscura), {0, kAltoPeana / 2, 0});
    m.RecalculateBounds();
    return m;
}

Mesh ModelosTrofeos::Vitrina() {
    Mesh m;
    const float ancho = kColumnas * kAnchoHueco + 0.3f, alto = kFilas * kAltoHueco + 0.2f;
    Pieza(m, MeshPrimitives::Box({ancho, alto, 0.08f}, kFondoVitrina), {0, alto / 2, kFondo / 2});
    for (float lado : {-1.0f, 1.0f})
        Pieza(m, MeshPrimitives::Box({0.15f, alto, kFondo}, kMadera),
              {lado * (ancho - 0.15f) / 2, alto / 2, 0});
    for (int fila = 0; fila <= kFilas; ++fila) {
        float y = static_cast<float>(fila) * kAltoHueco + kAltoEstante / 2;
        Pieza(m, MeshPrimitives::Box({ancho, kAltoEstante, kFondo}, fila == kFilas ? kMaderaOscura : kMadera),
              {0, y, 0});
        // A lighter lip along each shelf's front edge.
        Pieza(m, MeshPrimitives::Box({ancho - 0.3f, 0.04f, 0.04f}, kOroClaro), {0, y, -kFondo / 2});
    }
    m.RecalculateBounds();
    return m;
}

Vec3 ModelosTrofeos::PosicionHueco(int indice) {
    const int fila = indice / kColumnas, columna = indice % kColumnas;
    const float x = (static_cast<float>(columna) - (kColumnas - 1) / 2.0f) * kAnchoHueco;
    const float y = static_cast<float>(kFilas - 1 - fila) * kAltoHueco + kAltoEstante + kAltoPeana;
    return {x, y, -0.05f};
}

void ModelosTrofeos::Registrar() {
    if (engine::MeshLibrary::Has(kCopa)) return;
    engine::MeshLibrary::Register(kCopa, [] { return Copa(); });
    engine::MeshLibrary::Register(kPeana, [] { return Peana(); });
    engine::MeshLibrary::Register(kVitrina, [] { return Vitrina(); });
}
