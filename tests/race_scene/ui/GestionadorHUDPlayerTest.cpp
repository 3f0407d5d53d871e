/*
 * Drives the player's in-race warnings on a loaded race scene: the tests write tyre, engine, fuel
 * or weather values straight into the race objects, run frames, then read the panels, the blinking
 * icons, the pit hand and the time scale. An open panel holds the time scale at 0, so it has to be
 * closed before racing time can go on. The fixture gives every test its own scene, already past
 * the start. Panels are told apart by index: 1 is the engine, 2 worn tyres, 3 rain tyres on a dry
 * track and 4 dry tyres on a wet one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CarreraGUIPrueba.h"
#include "ComponenteDe.h"
#include "career/DatosGenerales.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorHUDPlayer.h"

namespace {

// The warnings run on the real race scene, after the start (the start reminder is left out).
class GestionadorHUDPlayerTest : public ::testing::Test {
protected:
    // The reminder is switched off before the run to the start, because its panel would stop the
    // clock soon afterwards. The extra frame lets the scene run once in the racing state before a
    // test changes anything.
    void SetUp() override {
        c.Cargar();
        c.SinRecordatorioInicio();
        c.HastaSalida();
        c.Frames(1);
    }
    GestionadorHUDPlayer& avisos() { return ComponenteDe<GestionadorHUDPlayer>(c.motor(), "CanvasCarrera"); }
    bool PanelAbierto(int i) const { return c.Visible("Menus/PanelInformacion_" + std::to_string(i)); }
    // Counting all five panels, not just the expected one, also catches a wrong or second panel
    // opening.
    int PanelesAbiertos() const {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += PanelAbierto(i) ? 1 : 0;
        return n;
    }
    // ASSERT_TRUE leaves this helper, not the calling test, so after a failed press the test runs
    // on with the panel possibly still open.
    void Cerrar(int i) {
        ASSERT_TRUE(c.Pulsar("Menus/PanelInformacion_" + std::to_string(i) + "/BotonCerrar"));
    }
    bool Mano() const { return c.Visible("Controles/ManoBoxes"); }
    // Runs racing seconds, holding the tyres where the test wants them.
    void Correr(float segundos, float neumaticos) {
        // Sixty frames make one second, so 39 s is 2340 frames. The tyre value is written again
        // before every frame so that whatever the race does to it cannot move it across a warning
        // limit.
        for (int i = 0; i < static_cast<int>(segundos * 60.0f); ++i) {
            c.neumaticos(0).estado_neumaticos = neumaticos;
            c.Frames(1);
        }
    }

    CarreraGUIPrueba c;
};

TEST_F(GestionadorHUDPlayerTest, WornTyresWarnOnceEveryFortySecondsOfRacing) {
    c.neumaticos(0).estado_neumaticos = 19.0f;
    c.Frames(1);
    EXPECT_TRUE(PanelAbierto(2));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the panel stops the race";
    EXPECT_TRUE(Mano());
    c.Frames(120);  // the pause does not count towards the 40 s
    Cerrar(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Correr(39.0f, 19.0f);
    EXPECT_EQ(PanelesAbiertos(), 0) << "not again within 40 s although the tyres stay worn";
    // 39 s and 1.2 s add up to 40.2 s of racing since the panel was closed, just past the 40 s
    // interval.
    Correr(1.2f, 19.0f);
    EXPECT_TRUE(PanelAbierto(2));
}

TEST_F(GestionadorHUDPlayerTest, CriticalTyresBlinkUntilTheyAreRenewed) {
    c.neumaticos(0).estado_neumaticos = 9.0f;
    c.Frames(1);
    // The worn-tyre panel opens at 9 as well; closing it restarts the clock, so the icon and hand
    // are checked in a running race.
    Cerrar(2);
    EXPECT_TRUE(avisos().script_parpadeo_icono_neumatico_gastado->enabled());
    EXPECT_TRUE(Mano());
    c.neumaticos(0).estado_neumaticos = 100.0f;
    c.Frames(1);
    EXPECT_FALSE(avisos().script_parpadeo_icono_neumatico_gastado->enabled());
    EXPECT_FALSE(Mano()) << "fuel and engine are fine: all clear";
}

TEST_F(GestionadorHUDPlayerTest, TyresThatDoNotSuitTheTrack) {
    const struct {
        TipoNeumatico neumatico;
        bool pista_seca;
        int panel;  // -1: none
    } casos[] = {{TipoNeumatico::lluvia_intermedios, true, 3},
                 {TipoNeumatico::lluvia_extrema, true, 3},
                 {TipoNeumatico::medios, true, -1},
                 {TipoNeumatico::super_blandos, false, 4},
                 {TipoNeumatico::duros, false, 4},
                 {TipoNeumatico::lluvia_extrema, false, -1}};
    auto* clima = c.motor().Find("GameLogic")->GetComponent<ClimaCarrera>();
    for (const auto& caso : casos) {
        GestionadorHUDPlayer& a = avisos();
        // Each of these two warnings is held back once it has been shown, so both flags are
        // cleared for every row. Otherwise the second rain-tyre row would find panel 3 already
        // used up by the first.
        a.mensaje_central_neumatico_incorrecto_0_ya_mostrado = false;
        a.mensaje_central_neumatico_incorrecto_1_ya_mostrado = false;
        c.neumaticos(0).neumaticos_montados = caso.neumatico;
        clima->pista_seca = caso.pista_seca;
        c.Frames(1);
        if (caso.panel < 0) {
            EXPECT_EQ(PanelesAbiertos(), 0) << static_cast<int>(caso.neumatico);
            // No panel is open in this case, so the loop must skip Cerrar, whose button press
            // would fail.
            continue;
        }
        EXPECT_TRUE(PanelAbierto(caso.panel)) << static_cast<int>(caso.neumatico);
        Cerrar(caso.panel);
    }
}

TEST_F(GestionadorHUDPlayerTest, AForcedEngineWarnsOnlyInTheAggressiveStyle) {
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    // 8 lies between the two engine limits: it is too high for the icon, which needs less than 5,
    // yet low enough for the panel when the driving style is apretar.
    c.coche(0).estado_motor = 8.0f;
    c.Frames(2);
    EXPECT_EQ(PanelesAbiertos(), 0);
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    c.Frames(1);
    EXPECT_TRUE(PanelAbierto(1));
    EXPECT_FALSE(avisos().script_parpadeo_icono_fallo_motor->enabled()) << "blinks only below 5";
}

TEST_F(GestionadorHUDPlayerTest, AFailingEngineBlinksWarnsAndPointsToThePits) {
    DatosGenerales::conduccion_seleccionada = TipoConduccion::conservador;
    c.coche(0).estado_motor = 4.9f;
    c.Frames(1);
    EXPECT_TRUE(PanelAbierto(1));
    EXPECT_TRUE(avisos().script_parpadeo_icono_fallo_motor->enabled());
    EXPECT_TRUE(Mano());
    Cerrar(1);
    // Exactly 5 is not failing, but not all clear either: the hand stays.
    c.coche(0).estado_motor = 5.0f;
    c.Frames(1);
    EXPECT_FALSE(avisos().script_parpadeo_icono_fallo_motor->enabled());
    EXPECT_TRUE(Mano());
    // The hand stays at 5 and is gone at 6, so the engine's all-clear limit is separate from its
    // blinking limit of 5. The gap keeps the hand from flickering around a single value.
    c.coche(0).estado_motor = 6.0f;
    c.Frames(1);
    EXPECT_FALSE(Mano());
}

TEST_F(GestionadorHUDPlayerTest, LowFuelBlinksAndPointsToThePitsUnlessAStopIsAsked) {
    auto* deposito = c.coche(0).gameObject().GetComponent<DepositoGasolina>();
    // The stop is requested before the fuel drops, so no frame runs with low fuel and no request,
    // which would show the hand.
    c.coche(0).ir_a_boxes = true;
    deposito->estado_deposito_gasolina = 15.0f;
    c.Frames(1);
    EXPECT_TRUE(avisos().script_parpadeo_icono_falta_gasolina->enabled());
    EXPECT_FALSE(Mano()) << "a stop is already asked for";
    EXPECT_EQ(PanelesAbiertos(), 0) << "low fuel has no central panel";
    c.coche(0).ir_a_boxes = false;
    c.Frames(2);  // a car bound for the pits has its contact volume off until its next frame
    EXPECT_TRUE(Mano());
    deposito->estado_deposito_gasolina = 60.0f;
    c.Frames(1);
    EXPECT_FALSE(avisos().script_parpadeo_icono_falta_gasolina->enabled());
    EXPECT_FALSE(Mano());
}

// An idle warning icon is faint; a lit one blinks but never fades as low as an idle one.
TEST_F(GestionadorHUDPlayerTest, IdleWarningIconsAreFaintAndLitOnesPlain) {
    GestionadorHUDPlayer& a = avisos();
    // Reads the opacity of the effect's first icon, which stands for the whole effect in the
    // checks below.
    auto alfa = [](IluminacionPeriodicaGUITexture* efecto) { return efecto->array_iconos.at(0)->color.a; };
    const float apagado = GestionadorHUDPlayer::kOpacidadAvisoApagado;
    for (auto* efecto : {a.script_parpadeo_icono_neumatico_gastado, a.script_parpadeo_icono_falta_gasolina,
                         a.script_parpadeo_icono_fallo_motor})
        EXPECT_FLOAT_EQ(alfa(efecto), apagado);
    auto* deposito = c.coche(0).gameObject().GetComponent<DepositoGasolina>();
    float minimo = 1.0f;
    // Sixty frames cover one second of blinking, and the lowest opacity seen is kept. The tank is
    // refilled to 15 before each frame so the warning stays lit at the same fuel level throughout.
    for (int i = 0; i < 60; ++i) {
        deposito->estado_deposito_gasolina = 15.0f;
        c.Frames(1);
        minimo = std::min(minimo, alfa(a.script_parpadeo_icono_falta_gasolina));
    }
    EXPECT_GE(minimo, 0.45f) << "a second of blinking stays plainly visible";
    EXPECT_FLOAT_EQ(alfa(a.script_parpadeo_icono_fallo_motor), apagado) << "the others stay idle";
    deposito->estado_deposito_gasolina = 60.0f;
    c.Frames(1);
    EXPECT_FLOAT_EQ(alfa(a.script_parpadeo_icono_falta_gasolina), apagado) << "idle again once refuelled";
}

TEST_F(GestionadorHUDPlayerTest, TheHandGoesWhenTheCarLosesItsContactVolume) {
    c.neumaticos(0).estado_neumaticos = 15.0f;
    c.Frames(1);
    Cerrar(2);
    ASSERT_TRUE(Mano());
    avisos().colider_player->SetEnabled(false);
    // The tyres are put back to 15, still worn enough for the hand, so the disabled volume is the
    // reason it goes.
    c.neumaticos(0).estado_neumaticos = 15.0f;
    c.Frames(1);
    EXPECT_FALSE(c.Objeto("Controles/ManoBoxes")->activeSelf());
}

TEST_F(GestionadorHUDPlayerTest, NoCentralWarningAfterTheFinish) {
    // The finish is set before the values get bad, so no frame sees them in a running race. Tyres
    // at 9 and an engine at 3 would each open a panel there.
    c.game_logic().final_carrera = true;
    c.neumaticos(0).estado_neumaticos = 9.0f;
    c.coche(0).estado_motor = 3.0f;
    c.neumaticos(0).neumaticos_montados = TipoNeumatico::lluvia_extrema;
    c.Frames(2);
    EXPECT_EQ(PanelesAbiertos(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(avisos().script_parpadeo_icono_neumatico_gastado->enabled()) << "icons still follow the car";
    EXPECT_TRUE(avisos().script_parpadeo_icono_fallo_motor->enabled());
}

TEST_F(GestionadorHUDPlayerTest, TwoWarningsAtOnceAreShownOneAfterTheOther) {
    auto* clima = c.motor().Find("GameLogic")->GetComponent<ClimaCarrera>();
    clima->pista_seca = false;
    c.neumaticos(0).neumaticos_montados = TipoNeumatico::medios;
    // Worn tyres and dry tyres on a wet track now hold in the same frame. The worn-tyre panel
    // comes first and the other warning has to wait, not get lost.
    c.neumaticos(0).estado_neumaticos = 15.0f;
    c.Frames(1);
    EXPECT_TRUE(PanelAbierto(2));
    EXPECT_EQ(PanelesAbiertos(), 1);
    c.Frames(5);
    EXPECT_TRUE(PanelAbierto(2)) << "the open panel is not replaced while paused";
    Cerrar(2);
    // The track is set wet again so the second warning's condition surely holds in the frame after
    // closing.
    clima->pista_seca = false;
    c.Frames(1);
    EXPECT_TRUE(PanelAbierto(4));
}

}  // namespace
