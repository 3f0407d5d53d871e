// The way off the pit-lane speed: a player who stops and then never presses a lane is told, until a
// lane is pressed, by a banner over the lane buttons and by the buttons' pulse.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CarreraGUIPrueba.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "race/Coche.h"
#include "race/GameLogic.h"

namespace {

constexpr int kCarriles = 3;
const char* const kBotones[kCarriles] = {"Controles/BotonCarrilInterior", "Controles/BotonCarrilCentral",
                                         "Controles/BotonCarrilExterior"};

engine::Color ColorBoton(CarreraGUIPrueba& c, int i) {
    return c.Objeto(kBotones[i])->GetComponent<engine::Image>()->color;
}

// Runs frames (closing any warning panel, which would hold the race) until `hecho` or the cap.
template <class F>
bool Hasta(CarreraGUIPrueba& c, F hecho, int frames = 60 * 240) {
    for (int i = 0; i < frames && !hecho(); ++i) {
        for (int k = 0; k < 5; ++k) c.Pulsar("Menus/PanelInformacion_" + std::to_string(k) + "/BotonCerrar");
        c.Paso();
    }
    return hecho();
}

TEST(AvisoEleccionCarril, AfterAStopThePromptStaysUntilALaneIsPressed) {
    CarreraGUIPrueba c;
    c.Cargar(false, 4);
    c.SinRecordatorioInicio();
    c.HastaSalida();
    const engine::Color normal = ColorBoton(c, 1);
    EXPECT_FALSE(c.Visible("Controles/AvisoCarril")) << "no prompt before the stop";

    ASSERT_TRUE(c.Pulsar("Controles/BotonBoxes"));
    ASSERT_TRUE(Hasta(c, [&] { return c.Visible("Menus/MenuEstrategiaNeumaticos"); })) << "no stop";
    EXPECT_FALSE(c.Visible("Controles/AvisoCarril")) << "not while the car stands in its box";
    ASSERT_TRUE(c.Pulsar("Menus/MenuEstrategiaNeumaticos/BotonCerrar"));
    ASSERT_TRUE(Hasta(c, [&] { return c.Visible("Controles/AvisoCarril"); })) << "no prompt out of the pits";
    EXPECT_EQ(c.coche(0).carril_actual, 3);
    EXPECT_EQ(c.Texto("Controles/AvisoCarril/Texto"), "Choose a lane: press 1, 2 or 3");

    // Half a minute of racing with no lane pressed: the prompt and the hand stay, the buttons pulse.
    std::set<float> tonos[kCarriles];
    for (int f = 0; f < 60 * 30 && !c.game_logic().final_carrera; ++f) {
        c.Paso();
        ASSERT_TRUE(c.Visible("Controles/AvisoCarril")) << "frame " << f;
        ASSERT_TRUE(c.Visible("Controles/ManoBotonesCarriles")) << "frame " << f;
        for (int i = 0; i < kCarriles; ++i) tonos[i].insert(ColorBoton(c, i).g);
    }
    EXPECT_EQ(c.coche(0).carril_actual, 3) << "the rule stands: the car waits for a lane";
    for (int i = 0; i < kCarriles; ++i) EXPECT_GT(tonos[i].size(), 10u) << kBotones[i] << " does not pulse";

    ASSERT_TRUE(c.Pulsar("Controles/BotonCarrilCentral"));
    c.Paso();
    EXPECT_EQ(c.coche(0).carril_actual, 1);
    EXPECT_FALSE(c.Visible("Controles/AvisoCarril"));
    EXPECT_FALSE(c.Visible("Controles/ManoBotonesCarriles"));
    for (int i = 0; i < kCarriles; ++i) EXPECT_EQ(ColorBoton(c, i), normal) << kBotones[i];
}

}  // namespace
