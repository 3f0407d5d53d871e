#pragma once
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {
class Collider;
}
class Coche;
class InstanciadorPlayers;

// Where every car stands at the start of the frame, so that the costly queries can be skipped when
// they cannot find anything: a forward probe is cast only when some car's volume lies across its
// path, and a car's volume looks for contacts only while another car is close. Every bound allows for
// the movement of the cars within the frame, so nothing the probes or contacts would find is missed.
class VecindadCoches : public engine::Component {
public:
    static constexpr int kNumeroCoches = 20;
    // Farthest centre distance at which two volumes (half diagonal 2.6) can touch, plus the movement
    // of both cars in a frame.
    static constexpr float kDistanciaContactos = 8.2f;
    // A car moves at most 80 units a second: 1.34 units in a frame.
    static constexpr float kMargenMovimiento = 1.5f;

    InstanciadorPlayers* script_instanciador_players = nullptr;

    void Start() override;
    void Update() override;

    using Volumenes = std::array<engine::Collider*, kNumeroCoches>;
    // The volumes of the cars that may lie across the forward probe of `coche` from its front point
    // `punto` (0 or 1): only those can stop it. They are worked out at the start of the frame with the
    // probe length of the car's speed then, which the car keeps until it has probed. False when the
    // probe must try every volume: volumes other than the cars' sit on the probe layers, or the car is
    // not one of the race's.
    bool CandidatosSonda(const Coche& coche, int punto, Volumenes& volumenes, std::size_t& cuantos) const;

private:
    struct Pose {
        engine::Vec3 posicion;
        engine::Vec3 adelante;
        engine::Vec3 derecha;
        engine::Vec3 semiejes;  // half size of the volume
        float semidiagonal;     // bounds its reach along any ground direction
    };
    // What never changes in a car during a race: its volume's centre and size, and where its front
    // probe points sit. Worked out once, with the square roots the frame's bounds take from them.
    struct Medidas {
        engine::Vec3 centro_local;
        engine::Vec3 semiejes;
        float semidiagonal = 0.0f;                   // a little over the half diagonal on the ground
        float radio_volumen = 0.0f;                  // a little over the half diagonal in space
        std::array<engine::Vec3, 2> puntos_sonda{};  // from the volume's centre
        std::array<float, 2> distancia_puntos{};     // their distances from it
    };
    static Medidas MedidasDe(const Coche& coche);
    int Indice(const Coche& coche) const;
    // Which of car i's two probes may reach car j's volume (bit k for front point k).
    unsigned CocheEnSonda(std::size_t i, std::size_t j) const;
    void AnotarCandidatos(std::size_t i, std::size_t j, unsigned sondas);
    void OrdenarPorEje();
    // Where every car stands now; gives the farthest centre distance at which a probe may see a car.
    float ActualizarPoses();
    static Pose PoseDe(const engine::Transform& t, const engine::Vec3& centro_local);
    bool HayOtrosVolumenesEnCapasSondas() const;

    std::array<Coche*, kNumeroCoches> coches_{};
    std::array<Pose, kNumeroCoches> poses_{};
    std::array<Medidas, kNumeroCoches> medidas_{};
    // Each car's probe length now.
    std::array<float, kNumeroCoches> longitud_sonda_{};
    // Along each car's forward axis, from its volume's centre: where its probes start and end, at most.
    std::array<std::array<float, 2>, kNumeroCoches> tramo_sondas_{};
    // For each car and front point, the cars (bit j for car j) whose volume may lie across the probe.
    std::array<std::array<std::uint32_t, 2>, kNumeroCoches> candidatos_{};
    bool sondar_siempre_ = false;
    // The race's cars, sorted at the start of the frame by their place on the axis of the sweep.
    std::array<std::uint8_t, kNumeroCoches> orden_{};
    std::array<float, kNumeroCoches> clave_{};
    std::size_t presentes_ = 0;
};
