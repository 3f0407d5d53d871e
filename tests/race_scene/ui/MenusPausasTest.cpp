/*
 * Drives the race HUD's menus and checks what each one does to the clock, the sound, the visible
 * panels and the career data. Most tests load a race scene, press buttons by their path and then
 * compare the list of open panels, the time scale and the texts. The pre-race tests create the
 * tyre and style menus in a bare engine and listen through the callback those menus offer. Much of
 * the state involved, such as the chosen style, compound and weather, is static, so tests set what
 * they depend on and some put it back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CarreraGUIPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

namespace {

// GUIDatosCarrera is left out on purpose: it stays visible once the tyre menu has been opened, and
// would spoil each check that one menu is shown alone.
const char* const kMenus[] = {"Menus/MenuEstrategiaNeumaticos",
                              "Menus/MenuEstrategiaConduccion",
                              "Menus/MenuAjustesCoche",
                              "Menus/MenuEstadoCoche",
                              "Menus/MenuPausa",
                              "Menus/GUIFinalCarrera",
                              "Menus/PanelInformacion_0",
                              "Menus/PanelInformacion_1",
                              "Menus/PanelInformacion_2",
                              "Menus/PanelInformacion_3",
                              "Menus/PanelInformacion_4"};

class MenusPausasTest : public ::testing::Test {
protected:
    void SetUp() override { c.Cargar(); }
    // The panels shown now, among the menus and panels the HUD switches.
    std::vector<std::string> Abiertos() const {
        // Paths are collected in the order of kMenus, so a test expecting several open panels
        // would have to list them in that order.
        std::vector<std::string> abiertos;
        for (const char* m : kMenus)
            if (c.Visible(m)) abiertos.push_back(m);
        return abiertos;
    }
    GestionadorSonido& sonido() { return *c.motor().FindComponent<GestionadorSonido>(); }
    // Asks for all seven sources to be muted, the start sound included.
    bool SonidosSilenciados() {
        GestionadorSonido& s = sonido();
        for (engine::AudioSource* a :
             {s.sonido_salida, s.sonido_motor_player, s.sonido_derrape_player, s.sonido_coches_fondo,
              s.sonido_ambiente_0, s.sonido_ambiente_1, s.sonido_viento})
            if (!a->mute) return false;
        return true;
    }
    // Looks at six sources only. The start sound is left out because whether it returns depends on
    // the race having started, so a test that cares checks it separately.
    bool NingunSonidoSilenciado() {
        GestionadorSonido& s = sonido();
        for (engine::AudioSource* a : {s.sonido_motor_player, s.sonido_derrape_player, s.sonido_coches_fondo,
                                       s.sonido_ambiente_0, s.sonido_ambiente_1, s.sonido_viento})
            if (a->mute) return false;
        return true;
    }

    CarreraGUIPrueba c;
};

TEST_F(MenusPausasTest, EachMenuButtonPausesTheRaceAndShowsItsMenuAlone) {
    const struct {
        const char* boton;
        const char* menu;
    } casos[] = {{"HUD/BotonMenuNeumaticos", "Menus/MenuEstrategiaNeumaticos"},
                 {"HUD/BotonMenuConduccion", "Menus/MenuEstrategiaConduccion"},
                 {"HUD/BotonMenuAjustesCoche", "Menus/MenuAjustesCoche"},
                 {"HUD/BotonMenuEstadoCoche", "Menus/MenuEstadoCoche"}};
    // The four cases share one scene, so each must end with its menu closed and the clock running,
    // or the next case would begin from the wrong state.
    for (const auto& caso : casos) {
        ASSERT_TRUE(c.Pulsar(caso.boton)) << caso.boton;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(Abiertos(), std::vector<std::string>{caso.menu});
        // With a time scale of 0 each frame adds nothing to the game time, so the two readings can
        // be compared exactly after 30 frames.
        float t = engine::Time::time();
        c.Frames(30);
        EXPECT_EQ(engine::Time::time(), t) << "the race stands still behind " << caso.menu;
        // The close button sits under the menu's own path, for example
        // Menus/MenuAjustesCoche/BotonCerrar.
        ASSERT_TRUE(c.Pulsar(std::string(caso.menu) + "/BotonCerrar"));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Abiertos().empty());
    }
}

TEST_F(MenusPausasTest, OpeningAMenuClosesTheOneThatWasOpen) {
    // The GUI is called directly, so the second menu opens with no close in between.
    c.gui().BotonAbrirMenuAjustesCoche();
    c.gui().BotonAbrirMenuEstrategiaConduccion();
    EXPECT_EQ(Abiertos(), std::vector<std::string>{"Menus/MenuEstrategiaConduccion"});
}

TEST_F(MenusPausasTest, TheRaceDataPanelComesWithTheTyreMenuAndStays) {
    EXPECT_FALSE(c.Visible("Menus/GUIDatosCarrera"));
    c.gui().BotonAbrirMenuEstrategiaNeumaticos();
    EXPECT_TRUE(c.Visible("Menus/GUIDatosCarrera"));
    c.gui().BotonCerrarMenus();
    EXPECT_TRUE(c.Visible("Menus/GUIDatosCarrera"));
}

TEST_F(MenusPausasTest, PanelSwitchTakesTheFirstTrueFlagInItsOrder) {
    using Llamada = std::function<void(GUICarrera&)>;
    // The flags stand for tyres, style, setup, status, pause, end and information, followed by the
    // panel number. The order of precedence differs from the argument order in one place:
    // information beats end. With both set and number 3, PanelInformacion_3 is shown; with
    // information cleared, GUIFinalCarrera is. Number 7 matches none of the panels 0 to 4, so
    // nothing is shown.
    const struct {
        Llamada llamada;
        const char* menu;  // null: nothing shown
    } casos[] = {
        {[](GUICarrera& g) { g.GestionarGUIActivos(true, true, true, true, true, true, true, 2); },
         "Menus/MenuEstrategiaNeumaticos"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, true, true, false, true, false, false, 0); },
         "Menus/MenuEstrategiaConduccion"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, true, true, false, false, false, 0); },
         "Menus/MenuAjustesCoche"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, true, true, false, false, 0); },
         "Menus/MenuEstadoCoche"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, false, true, true, true, 1); },
         "Menus/MenuPausa"},
        // The information panel comes before the end panel.
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, false, false, true, true, 3); },
         "Menus/PanelInformacion_3"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, false, false, true, false, 3); },
         "Menus/GUIFinalCarrera"},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, false, false, false, true, 7); },
         nullptr},
        {[](GUICarrera& g) { g.GestionarGUIActivos(false, false, false, false, false, false, false, 0); },
         nullptr},
    };
    for (const auto& caso : casos) {
        // A menu is opened before each call so that there is something to hide; otherwise the
        // cases that expect nothing could pass without the switch doing any work. It also leaves
        // the time scale at 0, a value the switch must not turn back to 1.
        c.gui().BotonAbrirMenuEstadoCoche();
        float escala = engine::Time::timeScale();
        caso.llamada(c.gui());
        EXPECT_EQ(engine::Time::timeScale(), escala) << "the switch leaves the time scale alone";
        if (caso.menu)
            EXPECT_EQ(Abiertos(), std::vector<std::string>{caso.menu});
        else
            EXPECT_TRUE(Abiertos().empty());
    }
}

TEST_F(MenusPausasTest, TheStatusMenuIsRefreshedBeforeItIsSeen) {
    // The style changes after the scene has loaded, so the label can only be right if opening the
    // menu recomputes it.
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    ASSERT_TRUE(c.Pulsar("HUD/BotonMenuEstadoCoche"));
    EXPECT_EQ(c.Texto("Menus/MenuEstadoCoche/ConduccionSeleccionada"),
              TextoJuego::titulo_mapa_motor_agresivo);
}

TEST_F(MenusPausasTest, ThePauseMenuMutesTheRaceAndContinueBringsItBack) {
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Abiertos(), std::vector<std::string>{"Menus/MenuPausa"});
    EXPECT_TRUE(SonidosSilenciados());
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonContinuar"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Abiertos().empty());
    EXPECT_TRUE(NingunSonidoSilenciado());
    EXPECT_FALSE(sonido().sonido_salida->mute) << "before the start the start sound comes back too";
}

TEST_F(MenusPausasTest, RetiringWhileThirdClassifiesThePlayerLast) {
    // Positions count from 0. The player gets 2, cars 1 and 2 get 0 and 1, and car i from 3 up
    // gets i, so each place from 0 to 19 is taken exactly once.
    for (int i = 0; i < 20; ++i) c.coche(i).posicion = i == 0 ? 2 : (i <= 2 ? i - 1 : i);
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonAbandonar"));
    EXPECT_TRUE(DatosGenerales::abandonar_carrera);
    EXPECT_TRUE(c.game_logic().final_carrera);
    // Position 19 is the last of 20 and is written one higher on the final panel, as 20.
    EXPECT_EQ(c.coche(0).posicion, 19);
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), "Finish 20 th");
    EXPECT_EQ(Abiertos(), std::vector<std::string>{"Menus/GUIFinalCarrera"});
    // Retiring has to undo the pause as well: the clock and the sound come back although the race
    // is over.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(NingunSonidoSilenciado());
    EXPECT_TRUE(Utilidades::cargando_escena) << "the next scene loads 5 s later";
}

TEST_F(MenusPausasTest, RetiringAfterTheFinishDoesNotSettleTheRaceTwice) {
    for (int i = 0; i < 20; ++i) c.coche(i).posicion = i;
    // The race is settled here with the player first, which brings the total to 25 points.
    // Retiring afterwards must neither add points again nor move the player to last place, as it
    // does in a race still running.
    c.game_logic().FinalizarCarrera();
    int puntos = DatosGenerales::GetPuntosTotalesGlobales();
    ASSERT_EQ(puntos, 25);
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonAbandonar"));
    EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), puntos);
    EXPECT_EQ(c.coche(0).posicion, 0);
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), "Finish 1 st");
    EXPECT_TRUE(c.Visible("Menus/GUIFinalCarrera"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenusPausasTest, ChoosingTheAggressiveStyleActsAtOnce) {
    // Starting from the balanced style means button 1 has to lose its highlight when button 2 is
    // pressed.
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
    ASSERT_TRUE(c.Pulsar("HUD/BotonMenuConduccion"));
    // The marker -1 shows that the wear was written again, without tying the test to the value the
    // new style gives.
    c.neumaticos(0).desgaste_neumaticos = -1.0f;  // recomputed by the choice
    ASSERT_TRUE(c.Pulsar("Menus/MenuEstrategiaConduccion/BotonConduccion_2"));
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar);
    EXPECT_NE(c.neumaticos(0).desgaste_neumaticos, -1.0f);
    EXPECT_EQ(c.gui().guitexture_conduccion->sprite, "Iconos/Conduccion_2");
    auto* menu = c.motor().FindComponent<MenuEstrategiaConduccion>();
    EXPECT_EQ(menu->array_botones_conduccion[2]->color, menu->color_seleccion);
    EXPECT_EQ(menu->array_botones_conduccion[1]->color, menu->color_normal);
}

TEST_F(MenusPausasTest, TheTyreChoiceOnlyRecordsTheNextCompound) {
    // The mounted compound is noted first, since the menu may change only the selection for the
    // next stop and not the tyres on the car.
    TipoNeumatico montados = c.neumaticos(0).neumaticos_montados;
    ASSERT_TRUE(c.Pulsar("HUD/BotonMenuNeumaticos"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuEstrategiaNeumaticos/BotonNeumatico_4"));
    EXPECT_EQ(DatosCoches::neumaticos_seleccionados, TipoNeumatico::lluvia_intermedios);
    EXPECT_EQ(c.neumaticos(0).neumaticos_montados, montados);
    auto* menu = c.gui().menu_estrategia_neumaticos->GetComponent<MenuEstrategiaNeumaticos>();
    EXPECT_EQ(menu->array_botones_neumaticos[4]->color, menu->color_seleccion);
    EXPECT_EQ(menu->array_botones_neumaticos[2]->color, menu->color_normal);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still open";
}

TEST(MenusPausasEntrenamientoTest, RetiringEndsATrainingRun) {
    // Uses its own race object because the fixture's SetUp loads a normal race, while this one
    // needs Cargar(true).
    CarreraGUIPrueba c;
    c.Cargar(true);
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonAbandonar"));
    EXPECT_TRUE(c.game_logic().final_carrera);
    EXPECT_TRUE(c.Visible("Menus/GUIFinalCarrera"));
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), TextoJuego::final_entrenamiento);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The pre-race scene uses the same two menus; they only record the choice and tell that scene.
class MenusPreviaTest : public ::testing::Test {
protected:
    // A bare engine is enough here: the menus are created by hand and no race scene is loaded.
    engine::Engine motor_{3};
};

TEST_F(MenusPreviaTest, EveryVisitStartsFromMediumsOrFullWetsInRain) {
    // Rainy weather is not enough by itself: wets are chosen only when lloviendo is also true, and
    // the second row pins that down.
    const struct {
        Clima clima;
        bool lloviendo;
        TipoNeumatico esperado;
    } casos[] = {{Clima::lluvioso, true, TipoNeumatico::lluvia_extrema},
                 {Clima::lluvioso, false, TipoNeumatico::medios},
                 {Clima::soleado, false, TipoNeumatico::medios}};
    for (const auto& caso : casos) {
        DatosGenerales::clima = caso.clima;
        DatosGenerales::lloviendo = caso.lloviendo;
        // Super softs are expected by none of the cases, so a choice left over from the previous
        // visit cannot pass for the default.
        DatosCoches::neumaticos_seleccionados = TipoNeumatico::super_blandos;
        int contado = -1;
        auto* menu = motor_.CreateObject("MenuNeumaticos")->AddComponent<MenuEstrategiaNeumaticos>();
        // The callback is set before the first step because the menu reports its starting compound
        // during that step. The initial -1 is no valid compound, so it shows whether the call
        // came.
        menu->script_logica_escena_previa_carrera = [&contado](int i) { contado = i; };
        motor_.Step();
        EXPECT_EQ(DatosCoches::neumaticos_seleccionados, caso.esperado);
        EXPECT_EQ(contado, static_cast<int>(caso.esperado));
        menu->BotonSeleccionNeumaticos(1);
        EXPECT_EQ(contado, 1);
        EXPECT_EQ(DatosCoches::neumaticos_seleccionados, TipoNeumatico::blandos);
    }
    // The weather is static; dry and sunny is restored for the tests that follow.
    DatosGenerales::clima = Clima::soleado;
    DatosGenerales::lloviendo = false;
}

TEST_F(MenusPreviaTest, TheStyleMenuTellsThePreRaceScene) {
    DatosGenerales::conduccion_seleccionada = TipoConduccion::conservador;
    int contado = -1;
    auto* menu = motor_.CreateObject("MenuConduccion")->AddComponent<MenuEstrategiaConduccion>();
    menu->script_logica_escena_previa_carrera = [&contado](int i) { contado = i; };
    motor_.Step();
    // The first step reports the style already chosen, conservador as 0, and does not replace it
    // with a default as the tyre menu does.
    EXPECT_EQ(contado, 0);
    menu->BotonSeleccionConduccion(2);
    EXPECT_EQ(contado, 2);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar);
    // Styles run from 0 to 2 here, so 7 is out of range and the earlier choice must stand.
    menu->BotonSeleccionConduccion(7);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar) << "no such style";
    DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
}

}  // namespace

namespace {

// The pit stop opens the tyre menu for the first time in the race: its choice and highlight work
// at once, in the frame the menu is shown.
TEST(MenuNeumaticosCarreraTest, TheFirstOpeningHighlightsTheChoiceBeforeAnyPress) {
    CarreraGUIPrueba c;
    // Set before the load so that the menu meets an existing choice. In the race the first opening
    // keeps it, whereas the pre-race menu resets it.
    DatosCoches::neumaticos_seleccionados = TipoNeumatico::blandos;
    c.Cargar();
    c.gui().BotonAbrirMenuEstrategiaNeumaticos();
    auto* menu = c.gui().menu_estrategia_neumaticos->GetComponent<MenuEstrategiaNeumaticos>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->array_botones_neumaticos[1]->color, menu->color_seleccion);
    // If the normal colour were read from a button already highlighted, both colours would be
    // equal and a deselected button would keep looking selected.
    EXPECT_NE(menu->color_normal, menu->color_seleccion);
    menu->BotonSeleccionNeumaticos(0);
    c.Frames(1);
    EXPECT_EQ(menu->array_botones_neumaticos[0]->color, menu->color_seleccion);
    EXPECT_EQ(menu->array_botones_neumaticos[1]->color, menu->color_normal)
        << "the normal colour is not the highlight";
}

}  // namespace
