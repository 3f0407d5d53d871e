/*
 * Drives the race camera and the minimap, first in a loaded race scene and then in bare engines
 * that hold just the component being tested. The fixture finds the camera controller and the chase
 * camera by object name, so a test calls Cargar before it asks for them. The camera tests press
 * HUD buttons or step the controller directly, then read the step, distance, height, target and
 * car detail that result. The bare-engine tests create their objects, step the engine once so the
 * components run, and read the outcome.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "CarreraGUIPrueba.h"
#include "ComponenteDe.h"
#include "effects/NivelDetalleCoche.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshRenderer.h"
#include "platform/Screen.h"
#include "race/Coche.h"
#include "race_ui/ControlCamara.h"
#include "race_ui/EstablecerLayerCircuitoMinimap.h"
#include "race_ui/IndicadoresMinimapa.h"
#include "race_ui/MiniMap.h"
#include "race_ui/PosicionadorIndicadorMinimap.h"

namespace {

// The scene is a member, and googletest builds a new fixture object per test, so the camera starts
// from its initial step in each one and no test inherits another's presses.
class ControlCamaraTest : public ::testing::Test {
protected:
    ControlCamara& control() { return ComponenteDe<ControlCamara>(c.motor(), "GameLogic"); }
    engine::ChaseCamera& camara() { return ComponenteDe<engine::ChaseCamera>(c.motor(), "CamaraExterior"); }
    // True when the detailed wheels are shown, the simple wheels are hidden and the driver, if the
    // car has one, is shown. A mixture of the two levels therefore counts as not detailed. A car
    // without the component throws instead of returning false, because false would quietly satisfy
    // the tests that expect simple cars.
    bool Detallado(int i) const {
        const NivelDetalleCoche* detalle = c.coche(i).gameObject().GetComponent<NivelDetalleCoche>();
        if (!detalle) throw std::logic_error("a car without its detail levels");
        return detalle->ruedas_alta_calidad->activeSelf() && !detalle->ruedas_baja_calidad->activeSelf() &&
               (!detalle->piloto || detalle->piloto->activeSelf());
    }

    CarreraGUIPrueba c;
};

TEST_F(ControlCamaraTest, EveryRaceStartsBehindTheCarAtStepTwo) {
    c.Cargar();
    ControlCamara& cc = control();
    EXPECT_EQ(cc.tipo_vista, TipoVistaCamara::trasera);
    EXPECT_EQ(cc.GetEstadoCamara(), 2);
    // At this step the camera sits 2.5 times the step's base behind the car and one base above it.
    EXPECT_FLOAT_EQ(camara().distance, 2.5f * cc.distancia_cam_2);
    EXPECT_FLOAT_EQ(camara().height, cc.distancia_cam_2);
    ASSERT_EQ(camara().targets.size(), 2u);
    EXPECT_EQ(camara().targetIndex, 1);
    // Target 1 is the rear one and target 0 the front one. The index and the object are both
    // checked, so swapping the two entries of the list would be caught.
    EXPECT_EQ(camara().target(), c.motor().Find("ObjetivoCamaraTrasera"));
    EXPECT_EQ(camara().targets[0], c.motor().Find("ObjetivoCamara"));
    EXPECT_EQ(camara().target()->parent(), &c.coche(0).gameObject())
        << "the targets ride on the player's car";
}

TEST_F(ControlCamaraTest, TheRearButtonCyclesTheStepsWithTheirDistances) {
    c.Cargar();
    ControlCamara& cc = control();
    const float bases[] = {cc.distancia_cam_0, cc.distancia_cam_1, cc.distancia_cam_2, cc.distancia_cam_3,
                           cc.distancia_cam_4};
    // The race starts at step 2, so the first press gives 3. After 4 the count wraps to 0, and the
    // sixth press reaches 3 again, which shows that the cycle repeats.
    for (int esperado : {3, 4, 0, 1, 2, 3}) {
        ASSERT_TRUE(c.Pulsar("HUD/BotonVistaTrasera"));
        EXPECT_EQ(cc.GetEstadoCamara(), esperado);
        float d = bases[esperado];
        // Steps 0 and 1 use the base as the distance itself, the later ones 2.5 times the base.
        // With a base of 4, step 1 would give distance 4 and height 4, step 2 distance 10 and
        // height 4.
        EXPECT_FLOAT_EQ(camara().distance, esperado <= 1 ? d : 2.5f * d) << esperado;
        EXPECT_FLOAT_EQ(camara().height, d) << esperado;
    }
}

TEST_F(ControlCamaraTest, TheFrontButtonFirstSwitchesTheViewThenStepsToo) {
    c.Cargar();
    ControlCamara& cc = control();
    // A press on the button of the view not in use changes the target and leaves the step at 2;
    // the next press on the same button moves to 3. Going back to the rear view keeps 3, so both
    // views share one step counter.
    ASSERT_TRUE(c.Pulsar("HUD/BotonVistaFrontal"));
    EXPECT_EQ(cc.tipo_vista, TipoVistaCamara::frontal);
    EXPECT_EQ(camara().targetIndex, 0);
    EXPECT_EQ(cc.GetEstadoCamara(), 2);
    ASSERT_TRUE(c.Pulsar("HUD/BotonVistaFrontal"));
    EXPECT_EQ(cc.GetEstadoCamara(), 3);
    ASSERT_TRUE(c.Pulsar("HUD/BotonVistaTrasera"));
    EXPECT_EQ(camara().targetIndex, 1);
    EXPECT_EQ(cc.GetEstadoCamara(), 3);
}

TEST_F(ControlCamaraTest, FarAndNearStepsShowSimpleCarsOnEveryCar) {
    c.Cargar();
    ControlCamara& cc = control();
    cc.CambiarSiguienteVistaCamara(1);  // 3
    cc.CambiarSiguienteVistaCamara(1);  // 4
    // The two calls above go from 2 through 3 to 4, and the look is read at 4, on the whole field
    // of 20 cars.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Detallado(i)) << i;
    cc.CambiarSiguienteVistaCamara(1);  // 0
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(Detallado(i)) << i;
    // Step 1 is passed through without a look at the cars; the detailed look is asserted on
    // arrival at 2.
    cc.CambiarSiguienteVistaCamara(1);  // 1
    cc.CambiarSiguienteVistaCamara(1);  // 2
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Detallado(i)) << i;
}

TEST_F(ControlCamaraTest, InTrainingOnlyThePlayersCarChanges) {
    c.Cargar(true);
    ControlCamara& cc = control();
    // Two steps from the starting 2 reach 4, the step at which the race test above expects simple
    // cars.
    cc.CambiarSiguienteVistaCamara(1);
    cc.CambiarSiguienteVistaCamara(1);
    EXPECT_FALSE(Detallado(0));
}

TEST_F(ControlCamaraTest, TheAudioDipLastsThreeTenthsOfASecond) {
    c.Cargar();
    control().StartRoutine(control().DesactivarActivarAudioJuego());
    // The volume is already 0 before a frame has run, so the routine does its first part as soon
    // as it is started.
    EXPECT_EQ(c.motor().audio().masterVolume, 0.0f);
    // At 60 frames a second 17 frames are 0.283 s, still inside the dip, and 19 are 0.317 s, just
    // past it. Frame 18 falls on 0.3 s itself, where rounding could decide either way, so it is
    // not checked.
    c.Frames(17);
    EXPECT_EQ(c.motor().audio().masterVolume, 0.0f);
    c.Frames(2);
    EXPECT_EQ(c.motor().audio().masterVolume, 1.0f);
}

TEST_F(ControlCamaraTest, TheMinimapSquareAndItsLayer) {
    c.Cargar();
    engine::Camera* minimapa = &ComponenteDe<engine::Camera>(c.motor(), "CamaraMinimapa");
    // On a 1920x1080 screen the side is 0.2 of the width, 384, and the left edge 0.19 of it,
    // 364.8. The bottom edge is 1080 - 1.3 * 384 = 580.8.
    engine::Camera::Viewport r = minimapa->pixelRect();
    EXPECT_NEAR(r.x, 364.8f, 0.01f);
    EXPECT_NEAR(r.y, 580.8f, 0.01f);
    EXPECT_NEAR(r.width, 384.0f, 0.01f);
    EXPECT_NEAR(r.height, 384.0f, 0.01f);
    EXPECT_TRUE(minimapa->orthographic);
    EXPECT_FLOAT_EQ(minimapa->orthographicSize, 900.0f);
    EXPECT_FLOAT_EQ(minimapa->nearClipPlane, 0.2f);
    EXPECT_FLOAT_EQ(minimapa->farClipPlane, 500.0f);
    EXPECT_TRUE(minimapa->DrawsLayer(MiniMap::kLayerMinimapa));
    EXPECT_FALSE(minimapa->DrawsLayer(0));
    engine::Camera* principal = &ComponenteDe<engine::Camera>(c.motor(), "CamaraExterior");
    EXPECT_FALSE(principal->DrawsLayer(MiniMap::kLayerMinimapa))
        << "the minimap copy stays out of the race view";
    c.Frames(1);
    engine::GameObject* circuito = c.motor().Find("CircuitoMinimapa");
    EXPECT_EQ(circuito->layer, MiniMap::kLayerMinimapa);
    EXPECT_EQ(circuito->childCount(), 0u) << "the road is one strip, not a piece per node";
    auto* cinta = circuito->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(cinta, nullptr);
    const engine::Mesh* malla = engine::MeshLibrary::Find(cinta->mesh);
    ASSERT_NE(malla, nullptr);
    // Two vertices per waypoint give the two edges of the road. A closed loop of n nodes has n
    // stretches of two triangles: 100 nodes would need 200 triangles, while a strip left open
    // would have 198.
    std::size_t nodos = c.motor().Find("Waypoints")->childCount();
    EXPECT_EQ(malla->vertices.size(), 2 * nodos);
    EXPECT_EQ(malla->triangleCount(), 2 * nodos) << "a closed loop";
}

TEST_F(ControlCamaraTest, ComputerMarkersAreLiftedByTheirNumber) {
    c.Cargar();
    c.Frames(1);
    for (int k : {0, 7, 18}) {
        engine::GameObject* coche = c.motor().Find("PlayerIA_" + std::to_string(k));
        engine::GameObject* marca = coche->Find("IndicadorMinimapa");
        ASSERT_NE(marca, nullptr);
        // The marker of PlayerIA_7 stands 12 above its car: 7 for its number and 5 that it has
        // anyway, since the bare-engine test below gets the number alone. Different heights keep
        // markers of cars close together from lying in one plane.
        EXPECT_NEAR(marca->transform().position().y - coche->transform().position().y,
                    5.0f + static_cast<float>(k), 1e-3)
            << k;
    }
}

TEST(PosicionadorIndicadorMinimapTest, OnlyComputerCarsByTheirNameAreLifted) {
    engine::Engine motor(8);
    // The lift needs both the tag and a known name: 19 is accepted, 20 is not, and a fitting name
    // under another tag stays at 0.
    const struct {
        const char* nombre;
        const char* tag;
        float altura;
    } casos[] = {{"PlayerIA_4", "PlayerIA", 4.0f},
                 {"PlayerIA_19", "PlayerIA", 19.0f},
                 {"PlayerIA_20", "PlayerIA", 0.0f},
                 {"Player", "Player", 0.0f},
                 {"PlayerIA_3", "Untagged", 0.0f}};
    for (const auto& caso : casos) {
        engine::GameObject* coche = motor.CreateObject(caso.nombre);
        coche->tag = caso.tag;
        engine::GameObject* marca = motor.CreateObject("Marca", coche);
        coche->AddComponent<PosicionadorIndicadorMinimap>()->indicador = marca;
        motor.Step();
        EXPECT_FLOAT_EQ(marca->transform().position().y, caso.altura) << caso.nombre;
    }
    auto* circuito = motor.CreateObject("Circuito")->AddComponent<EstablecerLayerCircuitoMinimap>();
    motor.Step();
    EXPECT_EQ(circuito->gameObject().layer, 9);
}

TEST(MiniMapTest, TheSquareFollowsTheScreen) {
    engine::Engine motor(9);
    engine::Screen::Set(1280, 720);
    auto* camara = motor.CreateObject("Minimapa")->AddComponent<engine::Camera>();
    auto* minimapa = camara->gameObject().AddComponent<MiniMap>();
    motor.Step();
    engine::Camera::Viewport r = camara->pixelRect();
    EXPECT_NEAR(r.width, 256.0f, 0.01f);
    EXPECT_NEAR(r.x, 243.2f, 0.01f);
    EXPECT_NEAR(r.y, 720.0f - 1.3f * 256.0f, 0.01f);
    // The screen size is static and outlives this engine, so it goes back to 1920x1080, the size
    // that the pixel values of the scene tests rely on.
    engine::Screen::Set(1920, 1080);
    (void)minimapa;
}

// A lap `largo` metres from north to south end, 200 m wide, on the minimap camera.
engine::Camera* MinimapaDeVuelta(engine::Engine& motor, float largo) {
    // The waypoints are created before the step, because the minimap components take the extent of
    // the lap from them when they run. The engine owns the returned camera, so the pointer is good
    // as long as `motor` lives.
    engine::GameObject* waypoints = motor.CreateObject("Waypoints");
    for (auto [x, z] : {std::pair{0.0f, 0.0f}, {200.0f, 0.0f}, {200.0f, largo}, {0.0f, largo}})
        motor.CreateObject("Waypoint", waypoints)->transform().SetPosition({x, 0.0f, z});
    auto* camara = motor.CreateObject("CamaraMinimapa")->AddComponent<engine::Camera>();
    camara->gameObject().AddComponent<MiniMap>();
    camara->gameObject().AddComponent<IndicadoresMinimapa>();
    motor.Step();
    return camara;
}

TEST(MiniMapTest, ALongCircuitWidensTheViewSoTheWholeLapShows) {
    // The short lap keeps the view of 900. For 2400 m the view is 1296, which is 1.08 times half
    // the lap; the same sum for 1200 m gives 648, below 900. The road widens by the same 1.44 as
    // the view, from 14 to 20.16, so it looks equally thick on the map.
    const struct {
        float largo, vista, ancho_tramo;
    } casos[] = {{1200.0f, 900.0f, 14.0f}, {2400.0f, 1296.0f, 14.0f * 1.44f}};
    for (const auto& caso : casos) {
        // A new engine per case, so that the waypoints of the previous lap cannot be found by name
        // and measured again.
        engine::Engine motor(9);
        engine::Camera* camara = MinimapaDeVuelta(motor, caso.largo);
        EXPECT_NEAR(camara->orthographicSize, caso.vista, 0.01f) << caso.largo;
        auto* indicadores = camara->gameObject().GetComponent<IndicadoresMinimapa>();
        ASSERT_NE(indicadores, nullptr);
        EXPECT_NEAR(indicadores->ancho_tramo, caso.ancho_tramo, 0.01f) << "the road reads as wide";
        EXPECT_NEAR(camara->transform().position().z, caso.largo / 2, 0.01f) << "over the middle";
    }
}

}  // namespace
