#include "race/VecindadCoches.h"

#include <algorithm>
#include <cmath>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"

void VecindadCoches::Start() {
    if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
    if (script_instanciador_players) coches_ = script_instanciador_players->array_scripts_coches;
}

void VecindadCoches::Update() {
    std::array<float, kNumeroCoches> minima{};
    for (std::size_t i = 0; i < kNumeroCoches; ++i) {
        minima[i] = 1e30f;
        Coche* c = coches_[i];
        if (!c) continue;
        engine::Transform& t = c->transform();
        engine::Vec3 semiejes = c->colider ? c->colider->size * 0.5f : engine::Vec3{};
        engine::Vec3 centro = c->colider ? t.TransformPoint(c->colider->center) : t.position();
        poses_[i] = {centro, t.forward(), t.right(), semiejes};
    }
    for (std::size_t i = 0; i < kNumeroCoches; ++i) {
        if (!coches_[i]) continue;
        for (std::size_t j = i + 1; j < kNumeroCoches; ++j) {
            if (!coches_[j]) continue;
            float d = (poses_[i].posicion - poses_[j].posicion).SqrLength();
            minima[i] = std::min(minima[i], d);
            minima[j] = std::min(minima[j], d);
        }
    }
    for (std::size_t i = 0; i < kNumeroCoches; ++i)
        if (Coche* c = coches_[i]; c && c->colider)
            c->colider->contacts = minima[i] < kDistanciaContactos * kDistanciaContactos;
}

int VecindadCoches::Indice(const Coche& coche) const {
    for (int i = 0; i < kNumeroCoches; ++i)
        if (coches_[static_cast<std::size_t>(i)] == &coche) return i;
    return -1;
}

bool VecindadCoches::PuedeHaberCocheDelante(const Coche& coche) const {
    int i = Indice(coche);
    if (i < 0) return true;
    const Pose& yo = poses_[static_cast<std::size_t>(i)];
    // The probe runs along the car's forward axis from its front points; measured in the car's frame.
    float lateral_puntos = 0.0f, adelante_puntos = 0.0f;
    for (engine::GameObject* p : coche.array_puntos_raycast_frontales) {
        if (!p) continue;
        engine::Vec3 local = p->transform().localPosition;
        lateral_puntos = std::max(lateral_puntos, std::fabs(local.x));
        adelante_puntos = std::max(adelante_puntos, local.z);
    }
    for (std::size_t j = 0; j < kNumeroCoches; ++j) {
        if (static_cast<int>(j) == i || !coches_[j]) continue;
        const Pose& otro = poses_[j];
        engine::Vec3 d = otro.posicion - yo.posicion;
        float x = engine::Vec3::Dot(d, yo.derecha), z = engine::Vec3::Dot(d, yo.adelante);
        // The other volume seen along this car's axes (its projection, an exact bound).
        float coseno = std::fabs(engine::Vec3::Dot(otro.adelante, yo.adelante));
        float seno = std::fabs(engine::Vec3::Dot(otro.adelante, yo.derecha));
        float ancho = otro.semiejes.x * coseno + otro.semiejes.z * seno + kMargenMovimiento;
        float largo = otro.semiejes.x * seno + otro.semiejes.z * coseno + kMargenMovimiento;
        if (std::fabs(x) - lateral_puntos > ancho) continue;
        if (z < -largo || z > adelante_puntos + kLongitudSonda + largo) continue;
        return true;
    }
    return false;
}
