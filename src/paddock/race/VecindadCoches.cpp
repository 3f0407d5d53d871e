#include "race/VecindadCoches.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"
#include "race/SondasTrafico.h"

void VecindadCoches::Start() {
    if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
    if (script_instanciador_players) coches_ = script_instanciador_players->array_scripts_coches;
    presentes_ = 0;
    for (std::size_t i = 0; i < kNumeroCoches; ++i)
        if (coches_[i]) {
            coches_[i]->indice_vecindad = static_cast<int>(i);
            orden_[presentes_++] = static_cast<std::uint8_t>(i);
            medidas_[i] = MedidasDe(*coches_[i]);
        }
    sondar_siempre_ = HayOtrosVolumenesEnCapasSondas();
}

bool VecindadCoches::HayOtrosVolumenesEnCapasSondas() const {
    std::uint32_t capas = 0;
    for (Coche* c : coches_)
        if (c) capas |= c->layerMask;
    for (engine::GameObject* o : gameObject().engine().AllObjects()) {
        if (o->layer < 0 || o->layer > 31 || !(capas & (1u << o->layer)) ||
            !o->GetComponent<engine::Collider>())
            continue;
        if (std::find(coches_.begin(), coches_.end(), o->GetComponent<Coche>()) == coches_.end() ||
            !o->GetComponent<Coche>())
            return true;
    }
    return false;
}

VecindadCoches::Pose VecindadCoches::PoseDe(const engine::Transform& t, const engine::Vec3& centro_local) {
    if (t.parent()) return {t.TransformPoint(centro_local), t.forward(), t.right(), {}, 0.0f};
    // At the top of the hierarchy: the axes are the columns of the rotation's matrix, worked out
    // once for the three uses. They differ from the transform's own answers by rounding only, far
    // below the margins every bound here carries.
    engine::Vec3 derecha, arriba, adelante;
    const engine::Quaternion& q = t.localRotation;
    if (q.x == 0.0f && q.z == 0.0f) {
        // Turned about the vertical only (a car on the road): the same columns, with the terms that
        // are zero left out.
        float coseno = 1 - 2 * (q.y * q.y), seno = 2 * (q.w * q.y);
        derecha = {coseno, 0.0f, -seno};
        arriba = engine::Vec3::Up();
        adelante = {seno, 0.0f, coseno};
    } else {
        q.Axes(derecha, arriba, adelante);
    }
    engine::Vec3 c = engine::Vec3::Scale(centro_local, t.localScale);
    return {t.localPosition + derecha * c.x + arriba * c.y + adelante * c.z, adelante, derecha, {}, 0.0f};
}

VecindadCoches::Medidas VecindadCoches::MedidasDe(const Coche& coche) {
    Medidas m;
    m.centro_local = coche.colider ? coche.colider->center : engine::Vec3{};
    m.semiejes = coche.colider ? coche.colider->size * 0.5f : engine::Vec3{};
    // A little over the half diagonals, so that rounding never makes them the shorter.
    m.semidiagonal = std::sqrt(m.semiejes.x * m.semiejes.x + m.semiejes.z * m.semiejes.z) + 0.01f;
    m.radio_volumen = m.semiejes.Length() + 0.01f;
    for (std::size_t k = 0; k < 2; ++k) {
        engine::GameObject* punto = coche.array_puntos_raycast_frontales[k];
        m.puntos_sonda[k] = (punto ? punto->transform().localPosition : engine::Vec3{}) - m.centro_local;
        m.distancia_puntos[k] = m.puntos_sonda[k].Length();
    }
    return m;
}

float VecindadCoches::ActualizarPoses() {
    float sonda_mas_larga = 0.0f, volumen_mayor = 0.0f;
    for (std::size_t i = 0; i < kNumeroCoches; ++i) {
        Coche* c = coches_[i];
        if (!c) continue;
        const Medidas& m = medidas_[i];
        poses_[i] = PoseDe(c->transform(), m.centro_local);
        poses_[i].semiejes = m.semiejes;
        poses_[i].semidiagonal = m.semidiagonal;
        volumen_mayor = std::max(volumen_mayor, m.radio_volumen);
        longitud_sonda_[i] = SondasTrafico::LongitudSondaFrontal(*c);
        for (std::size_t k = 0; k < 2; ++k)
            sonda_mas_larga = std::max(sonda_mas_larga, m.distancia_puntos[k] + longitud_sonda_[i]);
        const auto& p = m.puntos_sonda;
        tramo_sondas_[i] = {std::min(p[0].z, p[1].z), std::max(p[0].z, p[1].z) + longitud_sonda_[i]};
    }
    // A probe can only stop at a volume whose centre lies within the probe's reach from this car's
    // centre plus the volume's half diagonal, and the other car may move first within the frame.
    return sonda_mas_larga + volumen_mayor + 2.0f * kMargenMovimiento + 0.01f;
}

void VecindadCoches::Update() {
    float alcance = std::max(ActualizarPoses(), kDistanciaContactos);
    std::array<float, kNumeroCoches> minima{};
    minima.fill(1e30f);
    for (auto& c : candidatos_) c = {0u, 0u};
    // Pairs are met along one ground axis (the cars sorted on it, an order that changes little from
    // one frame to the next): a pair farther apart on it than any reach ends the scan of its first car.
    OrdenarPorEje();
    for (std::size_t a = 0; a < presentes_; ++a) {
        std::size_t i = orden_[a];
        for (std::size_t b = a + 1; b < presentes_; ++b) {
            std::size_t j = orden_[b];
            if (clave_[j] - clave_[i] > alcance) break;
            float d = (poses_[i].posicion - poses_[j].posicion).SqrLength();
            minima[i] = std::min(minima[i], d);
            minima[j] = std::min(minima[j], d);
            if (d > alcance * alcance) continue;
            AnotarCandidatos(i, j, CocheEnSonda(i, j));
            AnotarCandidatos(j, i, CocheEnSonda(j, i));
        }
    }
    for (std::size_t i = 0; i < kNumeroCoches; ++i)
        if (Coche* c = coches_[i]; c && c->colider)
            c->colider->contacts = minima[i] < kDistanciaContactos * kDistanciaContactos;
}

void VecindadCoches::OrdenarPorEje() {
    // The axis along which the field is most spread out separates the most pairs.
    float x_min = 1e30f, x_max = -1e30f, z_min = 1e30f, z_max = -1e30f;
    for (std::size_t a = 0; a < presentes_; ++a) {
        const engine::Vec3& p = poses_[orden_[a]].posicion;
        x_min = std::min(x_min, p.x);
        x_max = std::max(x_max, p.x);
        z_min = std::min(z_min, p.z);
        z_max = std::max(z_max, p.z);
    }
    bool por_x = x_max - x_min >= z_max - z_min;
    for (std::size_t a = 0; a < presentes_; ++a) {
        std::size_t i = orden_[a];
        clave_[i] = por_x ? poses_[i].posicion.x : poses_[i].posicion.z;
    }
    // An insertion sort: last frame's order is nearly right.
    for (std::size_t a = 1; a < presentes_; ++a) {
        std::uint8_t i = orden_[a];
        std::size_t b = a;
        for (; b > 0 && clave_[orden_[b - 1]] > clave_[i]; --b) orden_[b] = orden_[b - 1];
        orden_[b] = i;
    }
}

unsigned VecindadCoches::CocheEnSonda(std::size_t i, std::size_t j) const {
    const Pose& yo = poses_[i];
    const Pose& otro = poses_[j];
    engine::Vec3 d = otro.posicion - yo.posicion;
    float z = engine::Vec3::Dot(d, yo.adelante);
    // Seen along this car's axes the other volume reaches no farther than its half diagonal: a volume
    // wholly behind both probe points or beyond both probes' ends is not on them.
    float alcance = otro.semidiagonal + kMargenMovimiento;
    if (z < tramo_sondas_[i][0] - alcance || z > tramo_sondas_[i][1] + alcance) return 0;
    const auto& puntos = medidas_[i].puntos_sonda;
    float x = engine::Vec3::Dot(d, yo.derecha);
    // The other volume seen along this car's axes: its projection bounds it exactly.
    float coseno = std::fabs(engine::Vec3::Dot(otro.adelante, yo.adelante));
    float seno = std::fabs(engine::Vec3::Dot(otro.adelante, yo.derecha));
    float ancho = otro.semiejes.x * coseno + otro.semiejes.z * seno + kMargenMovimiento;
    float largo = otro.semiejes.x * seno + otro.semiejes.z * coseno + kMargenMovimiento;
    // Each probe runs along the forward axis from one front point.
    unsigned sondas = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        const engine::Vec3& p = puntos[k];
        if (std::fabs(x - p.x) <= ancho && z >= p.z - largo && z <= p.z + longitud_sonda_[i] + largo)
            sondas |= 1u << k;
    }
    return sondas;
}

void VecindadCoches::AnotarCandidatos(std::size_t i, std::size_t j, unsigned sondas) {
    for (std::size_t k = 0; k < 2; ++k)
        if (sondas & (1u << k)) candidatos_[i][k] |= 1u << j;
}

int VecindadCoches::Indice(const Coche& coche) const {
    int i = coche.indice_vecindad;
    return i >= 0 && i < kNumeroCoches && coches_[static_cast<std::size_t>(i)] == &coche ? i : -1;
}

bool VecindadCoches::CandidatosSonda(const Coche& coche, int punto, Volumenes& volumenes,
                                     std::size_t& cuantos) const {
    int i = Indice(coche);
    if (sondar_siempre_ || i < 0) return false;
    cuantos = 0;
    for (std::uint32_t cuales = candidatos_[static_cast<std::size_t>(i)][static_cast<std::size_t>(punto)];
         cuales; cuales &= cuales - 1)
        if (engine::Collider* v = coches_[static_cast<std::size_t>(std::countr_zero(cuales))]->colider)
            volumenes[cuantos++] = v;
    return true;
}
