// A race on the test circuit with its pits on either side: the cars take the pit lane on that side,
// stop in their boxes there, rejoin on that side and the race runs to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "EscenaCarreraPrueba.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/EstrategiaIA.h"
#include "race/GameLogic.h"
#include "track/Waypoint.h"

namespace {

// Where a car stood while stopped, across the main straight (x = 0, the right towards +x), and where
// it aimed on the pit exit: how far to the pit side of the exit node, in the node's own frame.
struct Lados {
    float signo = 1;
    float parada = std::numeric_limits<float>::max();
    float salida_min = std::numeric_limits<float>::max();
    float salida_max = std::numeric_limits<float>::lowest();
    int carril_salida = -1;

    void Mirar(const Coche& c) {
        if (c.GetEnParada()) parada = std::min(parada, c.transform().position().x * signo);
        const Waypoint* w = c.waypoint_activo;
        if (!w || !w->es_punto_salida_pitlane) return;
        const engine::Transform& nodo = w->transform();
        float lateral = engine::Vec3::Dot(c.GetPosicionObjetivo() - nodo.position(), nodo.right()) * signo;
        salida_min = std::min(salida_min, lateral);
        salida_max = std::max(salida_max, lateral);
        carril_salida = c.carril_actual;
    }
};

TEST(LadoPitlaneCarrera, CarsStopAndRejoinOnThePitSideAndTheRaceEnds) {
    for (LadoPitlane lado : {LadoPitlane::derecha, LadoPitlane::izquierda}) {
        SCOPED_TRACE(NombreLadoPitlane(lado));
        const float signo = SignoLadoPitlane(lado);
        EscenaCarreraPrueba escena;
        if (lado == LadoPitlane::izquierda) escena.PitlaneIzquierda();
        escena.Cargar(false, 3);
        GameLogic& g = escena.game_logic();
        Coche& player = escena.coche(0);
        Coche& ia = escena.coche(5);
        EXPECT_EQ(player.lado_pitlane, lado) << "the car reads the side from the loaded circuit";
        escena.Segundos(12.0f);
        escena.motor().Find("GameLogic")->GetComponent<ControlCocheUsuario>()->BotonPararEnBoxes();
        ASSERT_TRUE(player.GetIrABoxes());
        ia.script_estrategia_ia->SetEfectuarParada();

        Lados del_player{signo}, de_ia{signo};
        while (!g.final_carrera && escena.motor().clock().time() < 900.0f) {
            escena.Paso();
            del_player.Mirar(player);
            de_ia.Mirar(ia);
        }
        ASSERT_TRUE(g.final_carrera) << "the race never ended";
        EXPECT_EQ(player.parada_boxes.numero_paradas, 1);
        EXPECT_EQ(ia.parada_boxes.numero_paradas, 1);
        // The boxes stand 16 units off the straight on the pit side.
        EXPECT_GT(del_player.parada, 10.0f) << "the player stopped on the pit side";
        EXPECT_GT(de_ia.parada, 10.0f) << "the computer car stopped on the pit side";
        // Out of the box the player aims at the recovery lane, a computer car at the lane by the pits.
        EXPECT_EQ(del_player.carril_salida, 3);
        EXPECT_NEAR(del_player.salida_min, 8.0f, 1e-3f);
        EXPECT_NEAR(del_player.salida_max, 8.0f, 1e-3f);
        EXPECT_EQ(de_ia.carril_salida, lado == LadoPitlane::izquierda ? 2 : 0);
        EXPECT_NEAR(de_ia.salida_min, 4.0f, 1e-3f);
        EXPECT_NEAR(de_ia.salida_max, 4.0f, 1e-3f);
        const int nodos = g.numero_posicionadores_vuelta;
        for (int i = 0; i < 20; ++i)
            EXPECT_GT(escena.coche(i).distancia_recorrida, 2 * nodos) << "car " << i << " fell a lap behind";
    }
}

}  // namespace
