/*
 * Tests the decisions of `PilotoHabil` in two ways. The static functions get hand-written traffic
 * and wear figures, so lane choice and pit timing are checked without a scene. The fixture then
 * loads a real race, places cars around the player's active node and lets `Aplicar` act once,
 * reading the outcome from the player's `carril_actual`. Lanes 0 to 2 are the racing lanes, with 1
 * in the centre, and 3 is the recovery lane.
 */
#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/GameLogic.h"
#include "sim/PilotoHabil.h"
#include "track/Waypoint.h"

namespace {
using Visto = PilotoHabil::CocheVisto;

// The player's view of the traffic: its lane, an aimed speed of 70 and the cars around it.
PilotoHabil::Trafico En(int carril, std::vector<Visto> coches) {
    return {carril, 70.0f, std::move(coches)};
}
// Both lane fields get the same value, which describes a car keeping its lane. A car changing
// lanes is written out with two different values, as in {0, 1, 5, 70}.
Visto Coche_(int carril, float delante, float velocidad) {
    return {carril, carril, delante, velocidad};
}
}  // namespace

TEST(PilotoHabil, CarrilParaAdelantar) {
    // An empty `esperado` means staying in lane. Distances are relative to the player, negative
    // behind: a slower car 12 ahead prompts a move, one 30 ahead does not yet, and a car 8 behind
    // in the next lane still blocks it.
    const struct {
        const char* caso;
        PilotoHabil::Trafico trafico;
        std::optional<int> esperado;
    } casos[] = {
        {"a slower car ahead, the lane beside clear", En(2, {Coche_(2, 12, 60)}), 1},
        {"from the outer lane the only way is the centre", En(0, {Coche_(0, 12, 60)}), 1},
        {"a car beside in the lane to move to", En(2, {Coche_(2, 12, 60), Coche_(1, 0, 70)}), std::nullopt},
        {"a car just behind in that lane", En(2, {Coche_(2, 12, 60), Coche_(1, -8, 70)}), std::nullopt},
        {"a car crossing into that lane", En(2, {Coche_(2, 12, 60), {0, 1, 5, 70}}), std::nullopt},
        {"a car ahead no slower than the aim", En(2, {Coche_(2, 12, 70)}), std::nullopt},
        {"a slower car still far ahead", En(2, {Coche_(2, 30, 60)}), std::nullopt},
        {"a car ahead in another lane", En(2, {Coche_(1, 12, 50)}), std::nullopt},
        {"centre lane: the side with more room", En(1, {Coche_(1, 10, 60), Coche_(2, 25, 60)}), 0},
        {"centre lane, both sides taken", En(1, {Coche_(1, 10, 60), Coche_(0, 2, 60), Coche_(2, -3, 60)}),
         std::nullopt},
        {"never from the recovery lane", En(3, {Coche_(1, 10, 60)}), std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(PilotoHabil::CarrilParaAdelantar(c.trafico), c.esperado) << c.caso;
}

// The second argument is the lane to try first, the one beside the pits. When every racing lane is
// taken, that same lane comes back.
TEST(PilotoHabil, CarrilDesdeRecuperacion) {
    EXPECT_EQ(PilotoHabil::CarrilDesdeRecuperacion(En(3, {}), 0), 0) << "the nearest lane";
    EXPECT_EQ(PilotoHabil::CarrilDesdeRecuperacion(En(3, {}), 2), 2) << "pit lane on the left";
    EXPECT_EQ(PilotoHabil::CarrilDesdeRecuperacion(En(3, {Coche_(0, 3, 70)}), 0), 1)
        << "the nearest is taken";
    EXPECT_EQ(PilotoHabil::CarrilDesdeRecuperacion(
                  En(3, {Coche_(0, 3, 70), Coche_(1, -2, 70), Coche_(2, 5, 70)}), 0),
              0)
        << "all taken: it still leaves the recovery lane";
}

TEST(PilotoHabil, PararEnLaProximaEntrada) {
    // A 60-s lap on tyres losing 0.3 a second (18 a lap), a full tank, the entry 10 s away, a stop
    // costing 14 s.
    auto desgaste = [](float neumaticos, float restantes) {
        PilotoHabil::Desgaste d;
        d.neumaticos = neumaticos;
        d.neumaticos_por_segundo = 0.3f;
        d.gasolina = 100.0f;
        d.gasolina_por_segundo = 0.14f;
        d.segundos_hasta_entrada = 10.0f;
        d.segundos_por_vuelta = 60.0f;
        d.segundos_restantes = restantes;
        d.velocidad_objetivo = 70.0f;
        d.coste_parada = 14.0f;
        return d;
    };
    // The entry after the coming one is 70 s away, which costs 0.3 * 70 = 21 points of tyre. From
    // 60 that leaves 39 and the car stays out; from 35 it leaves 14, which already counts as worn
    // out. In the last row the race ends after 8 s, before the entry at 10 s.
    const struct {
        const char* caso;
        PilotoHabil::Desgaste d;
        bool parar;
    } casos[] = {
        {"the tyres last past the next entry", desgaste(60, 400), false},
        {"the tyres wear out before the next entry, far from the flag", desgaste(35, 400), true},
        {"already worn, far from the flag", desgaste(15, 400), true},
        {"worn, but running to the flag costs less than the stop", desgaste(30, 100), false},
        {"the flag comes before the entry", desgaste(10, 8), false},
    };
    for (const auto& c : casos) EXPECT_EQ(PilotoHabil::PararEnLaProximaEntrada(c.d), c.parar) << c.caso;

    PilotoHabil::Desgaste motor = desgaste(90, 400);
    motor.motor_roto = true;
    EXPECT_TRUE(PilotoHabil::PararEnLaProximaEntrada(motor)) << "a failed engine is repaired at once";
    // At 0.14 a second, 8 units last about 57 s: enough for the entry at 10 s, not for the one at
    // 70 s. The tyres at 90 give no reason to stop, so fuel alone decides.
    PilotoHabil::Desgaste gasolina = desgaste(90, 400);
    gasolina.gasolina = 8.0f;  // empty within the lap after the entry
    EXPECT_TRUE(PilotoHabil::PararEnLaProximaEntrada(gasolina)) << "fuel";
}

namespace {
// The race just after the green light, every other car sent far away; the cars a test needs are put
// beside the player's active node, in its frame, and the skilled driver looks once.
class PilotoHabilEnCarrera : public ::testing::Test {
protected:
    void SetUp() override {
        escena_.Cargar(false, 20);
        escena_.HastaSalida();
        escena_.Frames(2);
        // The cars are parked 40 units apart, far from the track, so they affect neither the
        // player nor each other.
        for (int i = 1; i < 20; ++i) Colocar(i, {3000.0f + 40.0f * static_cast<float>(i), 0.0f, -3000.0f}, 1);
        nodo_ = player().waypoint_activo;
        // `EnNodo` dereferences `nodo_`, so this must pass before the player is placed; a fatal
        // failure in `SetUp` also skips the test body.
        ASSERT_NE(nodo_, nullptr);
        player().velocidad_resultante = 70.0f;
        EnNodo(0, 2, -20.0f, 70.0f);
    }
    Coche& player() { return escena_.coche(0); }
    ControlCocheUsuario& control() {
        return *escena_.motor().Find("GameLogic")->GetComponent<ControlCocheUsuario>();
    }
    // Car i in lane `carril`, `atras` units along the active node's heading from it (negative: before it).
    void EnNodo(int i, int carril, float a_lo_largo, float velocidad) {
        // Sideways offset of each lane along the node's local x axis, indexed by lane number. The
        // recovery lane, at 8, lies beyond lane 0, at 4.
        static constexpr float kLateral[4] = {4.0f, 0.0f, -4.0f, 8.0f};
        const engine::Transform& n = nodo_->transform();
        engine::Vec3 p = n.TransformPoint({kLateral[carril], 0.0f, a_lo_largo});
        Coche& c = escena_.coche(i);
        // The node gives x and z, while the height comes from the car's own clearance, so the car
        // stands on the road whatever the node's height.
        c.transform().SetPosition({p.x, c.distancia_al_suelo, p.z});
        c.transform().SetRotation(n.rotation());
        c.carril_actual = carril;
        c.velocidad = velocidad;
    }
    void Colocar(int i, const engine::Vec3& p, int carril) {
        Coche& c = escena_.coche(i);
        c.transform().SetPosition({p.x, c.distancia_al_suelo, p.z});
        c.carril_actual = carril;
    }
    // No frame is stepped here, so the cars stay exactly where the test put them while the driver
    // decides.
    void Mirar() {
        habil_.Aplicar(escena_.motor(), escena_.game_logic(), player(), control(), engine::Time::time());
    }

    EscenaCarreraPrueba escena_;
    Waypoint* nodo_ = nullptr;
    PilotoHabil habil_;
};
}  // namespace

TEST_F(PilotoHabilEnCarrera, PasaAUnCocheMasLentoPorElCarrilLibre) {
    // The player stands at -20 and this car at -8, both measured from the node, hence the gap of
    // 12.
    EnNodo(1, 2, -8.0f, 55.0f);  // 12 units ahead, slower
    Mirar();
    EXPECT_EQ(player().carril_actual, 1);
}

TEST_F(PilotoHabilEnCarrera, NoSeMeteEnUnCarrilOcupado) {
    EnNodo(1, 2, -8.0f, 55.0f);
    // From lane 2 the centre is the one lane within reach, so blocking it leaves the player behind
    // the slower car.
    EnNodo(2, 1, -19.0f, 70.0f);  // alongside in the centre lane
    Mirar();
    EXPECT_EQ(player().carril_actual, 2);
}

TEST_F(PilotoHabilEnCarrera, NoSeQuedaEnElCarrilDeRecuperacion) {
    player().carril_actual = 3;
    EnNodo(0, 3, -20.0f, 40.0f);
    // Asking the player's car for the pit-side lane blocks the lane that is tried first, 2 units
    // ahead of the player, so the choice falls to the centre.
    EnNodo(1, player().CarrilLadoPitlane(), -18.0f, 45.0f);  // the nearest lane is taken
    Mirar();
    EXPECT_EQ(player().carril_actual, 1) << "the next clear lane";
}
