/*
 * Tests the trophy displays and the components that place them. The cabinet and the
 * end-of-championship trophy are built as registered scenes, because they decide what to show when
 * the scene starts, from career values written beforehand. The placement components are added
 * straight to the engine and compared with positions and angles worked out from the camera and the
 * cars.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EscenaLogrosPrueba.h"
#include "achievements/GestionadorTrofeosCampeonatoGanado.h"
#include "achievements/GestionadorTrofeosConseguidos.h"
#include "achievements/OrientarTrofeos.h"
#include "achievements/PosicionadorPuntoTrofeo.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

using Trofeos = EscenaLogrosPrueba;

// A cabinet of `plazas` trophy objects, built as a scene is and started.
std::vector<engine::GameObject*> Vitrina(engine::Engine& e, int plazas) {
    // The scene builder keeps a reference to this local, so the scene is loaded before the
    // function returns. Loading it again later needs a new registration, which each call makes.
    std::vector<engine::GameObject*> trofeos;
    e.RegisterScene("Vitrina", [&trofeos, plazas](engine::Engine& m) {
        auto* gestor = m.CreateObject("Vitrina")->AddComponent<GestionadorTrofeosConseguidos>();
        for (int i = 0; i < plazas; ++i)
            gestor->array_trofeos.push_back(m.CreateObject("Trofeo_" + std::to_string(i)));
        trofeos = gestor->array_trofeos;
    });
    e.LoadScene("Vitrina");
    // The cabinet shows or hides its trophies when it starts, so the result can be read after this
    // step.
    e.Step();
    return trofeos;
}

// Counts the active trophies and also checks that they have no gaps. With places 0 and 2 active,
// the third place would be compared with a count of 1 and fail.
int Mostrados(const std::vector<engine::GameObject*>& trofeos) {
    int n = 0;
    for (std::size_t i = 0; i < trofeos.size(); ++i) {
        if (!trofeos[i]->activeSelf()) continue;
        EXPECT_EQ(static_cast<int>(i), n) << "the first places fill first";
        ++n;
    }
    return n;
}

TEST_F(Trofeos, OneTrophyPerChampionshipOfTheSelectedCar) {
    struct Caso {
        int ganados, plazas, mostrados;
    };
    // Twelve titles in ten places are capped at ten, and a negative count shows none.
    for (Caso c : {Caso{0, 10, 0}, Caso{3, 10, 3}, Caso{12, 10, 10}, Caso{-4, 10, 0}}) {
        DatosEstadisticos::SetCampeonatosGanados(c.ganados, 1);
        // Car 0 gets a different number, so reading the wrong car would show seven trophies.
        DatosEstadisticos::SetCampeonatosGanados(7, 0);
        DatosCoches::SetCocheSeleccionado(1);
        EXPECT_EQ(Mostrados(Vitrina(engine_, c.plazas)), c.mostrados) << c.ganados << " won";
    }
}

TEST_F(Trofeos, TheEndOfChampionshipTrophyShowsOnlyAfterATitle) {
    for (bool ganado : {false, true}) {
        DatosGenerales::campeonato_ganado = ganado;
        engine::GameObject* trofeo = nullptr;
        engine_.RegisterScene("Final", [&trofeo](engine::Engine& m) {
            trofeo = m.CreateObject("Trofeo");
            // Starts hidden, so the component has to switch it on after a title and leave it alone
            // otherwise.
            trofeo->SetActive(false);
            m.CreateObject("Gestor")->AddComponent<GestionadorTrofeosCampeonatoGanado>()->trofeo = trofeo;
        });
        engine_.LoadScene("Final");
        engine_.Step();
        EXPECT_EQ(trofeo->activeSelf(), ganado);
    }
}

TEST_F(Trofeos, PlacementComponents) {
    engine::GameObject* camara = engine_.CreateObject("Camara");
    // The point below receives a distance but no camera, so the tag is what marks this one as the
    // main camera.
    camara->tag = "MainCamera";
    camara->AddComponent<engine::Camera>();
    camara->transform().localPosition = {1, 2, 3};
    camara->transform().SetEulerAngles({20, 90, 0});
    auto* punto = engine_.CreateObject("Punto")->AddComponent<PosicionadorPuntoTrofeo>();
    punto->distancia = 4;

    engine::GameObject* coches = engine_.CreateObject("Coches");
    // The cars stand 5 units up, which must not tilt the trophy. Seen from the origin, 10 across
    // and 10 ahead give the 45 degrees expected below.
    coches->transform().localPosition = {10, 5, 10};
    engine::GameObject* trofeo = engine_.CreateObject("Trofeo");
    trofeo->AddComponent<OrientarTrofeos>()->coches = coches;
    engine_.Step();

    // Four units along the camera's own forward direction, so its 20 degree pitch also changes the
    // height of the point.
    const engine::Vec3 esperado = camara->transform().position() + camara->transform().forward() * 4.0f;
    EXPECT_NEAR((punto->transform().position() - esperado).Length(), 0.0f, 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(punto->transform().rotation(), camara->transform().rotation()), 0.1f);

    // Faces the cars round the vertical axis only: level, turned 45 degrees towards (10, 10).
    const engine::Vec3 giro = trofeo->transform().eulerAngles();
    EXPECT_NEAR(giro.x, 0.0f, 1e-3f);
    EXPECT_NEAR(giro.z, 0.0f, 1e-3f);
    EXPECT_NEAR(giro.y, 45.0f, 0.05f);
    EXPECT_NEAR(trofeo->transform().forward().y, 0.0f, 1e-4f);
}

}  // namespace
