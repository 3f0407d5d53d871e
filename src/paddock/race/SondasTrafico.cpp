/*
 * Casts the rays with which a car finds others ahead of it and at its sides. CalcularDirecciones
 * stores the directions in the car and LadoDespejado reads them, so a side check is as fresh as
 * the last recalculation, while the forward probe takes its direction from the transform when
 * called. The forward probe first asks the neighbourhood which volumes are worth testing. No ray
 * reports the car's own volume.
 */
#include "race/SondasTrafico.h"

#include <algorithm>

#include "platform/Engine.h"
#include "race/Coche.h"
#include "race/VecindadCoches.h"

namespace {
// A probe starts inside or at the edge of the car's own volume; like any ray that starts inside a
// volume, it does not see that volume.
bool Rayo(const Coche& coche, engine::GameObject* origen, const engine::Vec3& direccion, float longitud,
          engine::RaycastHit& hit) {
    if (!origen) return false;
    engine::Collider* propio = coche.colider;
    // The flag's earlier value is kept and put back after the cast, because other cars' rays test
    // this same volume and it may already have been switched off.
    bool visible = propio && propio->raycastTarget;
    if (propio) propio->raycastTarget = false;
    bool tocado = engine::Engine::Get().physics().Raycast(origen->transform().position(), direccion, longitud,
                                                          hit, coche.layerMask);
    if (propio) propio->raycastTarget = visible;
    return tocado;
}
}  // namespace

float SondasTrafico::LongitudSondaFrontal(const Coche& coche) {
    // Speed 60 gives 13 units; up to speed 45 the length stays at 10, and from speed 70 it stays
    // at 15.
    return std::clamp(coche.velocidad * 0.2f + 1.0f, 10.0f, 15.0f);
}

bool SondasTrafico::SondaFrontal(const Coche& coche, engine::RaycastHit& hit) {
    engine::Vec3 direccion = coche.transform().forward();
    float longitud = LongitudSondaFrontal(coche);
    auto sonda = [&](int punto) {
        engine::GameObject* origen = coche.array_puntos_raycast_frontales[static_cast<std::size_t>(punto)];
        if (!origen) return false;
        // The neighbourhood knows which cars can lie across the probe; without it, a full cast.
        VecindadCoches::Volumenes volumenes;
        std::size_t cuantos = 0;
        // A false answer means no list could be made, which is different from an empty list, so
        // every volume has to be tried.
        if (!coche.script_vecindad_coches ||
            !coche.script_vecindad_coches->CandidatosSonda(coche, punto, volumenes, cuantos))
            return Rayo(coche, origen, direccion, longitud, hit);
        // An empty list settles the probe without a cast, and hit is then left as it was.
        return cuantos > 0 && engine::Engine::Get().physics().RaycastAmong(
                                  {volumenes.data(), cuantos}, origen->transform().position(), direccion,
                                  longitud, hit, coche.layerMask);
    };
    // When both points would see something, hit describes what point 0 found, even if point 1 has
    // a nearer one.
    return sonda(0) || sonda(1);
}

bool SondasTrafico::LadoDespejado(const Coche& coche, bool derecha) {
    // Index 0 is the left point and 1 the right, the same order CalcularDirecciones uses.
    std::size_t i = derecha ? 1 : 0;
    const engine::Vec3& diagonal_delantera =
        derecha ? coche.raycast_frontal_diagonal_derecha : coche.raycast_frontal_diagonal_izquierda;
    const engine::Vec3& diagonal_trasera =
        derecha ? coche.raycast_trasero_diagonal_derecha : coche.raycast_trasero_diagonal_izquierda;
    const engine::Vec3& lateral =
        derecha ? coche.raycast_lateral_derecha_90_grados : coche.raycast_lateral_izquierda_90_grados;
    engine::RaycastHit hit;
    // A missing probe point makes Rayo return false, so that ray counts as seeing nothing. The
    // first ray that touches something ends the check.
    if (Rayo(coche, coche.array_puntos_raycast_diagonal_delanteros[i], diagonal_delantera,
             coche.distancia_deccion_diagonal, hit))
        return false;
    if (Rayo(coche, coche.array_puntos_raycast_diagonal_traseros[i], diagonal_trasera,
             coche.distancia_deccion_diagonal, hit))
        return false;
    // The sideways ray starts at the front point of that side and has its own, separate length.
    return !Rayo(coche, coche.array_puntos_raycast_frontales[i], lateral, coche.distancia_deccion_lateral,
                 hit);
}

void SondasTrafico::CalcularDirecciones(Coche& coche) {
    // A missing point gets a default vector, which is never cast along because Rayo stops at the
    // same missing origin.
    auto adelante = [](engine::GameObject* p) { return p ? p->transform().forward() : engine::Vec3{}; };
    coche.raycast_frontal = coche.transform().forward();
    coche.raycast_frontal_diagonal_izquierda = adelante(coche.array_puntos_raycast_diagonal_delanteros[0]);
    coche.raycast_frontal_diagonal_derecha = adelante(coche.array_puntos_raycast_diagonal_delanteros[1]);
    coche.raycast_trasero_diagonal_izquierda = adelante(coche.array_puntos_raycast_diagonal_traseros[0]);
    coche.raycast_trasero_diagonal_derecha = adelante(coche.array_puntos_raycast_diagonal_traseros[1]);
    engine::GameObject* izquierda = coche.array_puntos_raycast_frontales[0];
    engine::GameObject* derecha = coche.array_puntos_raycast_frontales[1];
    // Each sideways ray follows its own point's right axis, reversed on the left, so turning a
    // point turns its ray.
    coche.raycast_lateral_izquierda_90_grados =
        izquierda ? izquierda->transform().right() * -1.0f : engine::Vec3{};
    coche.raycast_lateral_derecha_90_grados = derecha ? derecha->transform().right() : engine::Vec3{};
}
