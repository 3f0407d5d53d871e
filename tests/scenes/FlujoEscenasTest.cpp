/*
 * Walks the menu scenes as a player would and checks which scene follows each step. A MenuPrueba
 * runs the engine: a test loads a scene with Cargar, presses buttons by their path, lets time pass
 * and compares escena() with the expected name. Career state lives in statics such as
 * DatosGenerales, and where a test prepares it, it does so before Cargar, since the route taken or
 * the panel opened depends on it. Pulsar serves when the effect is checked at once or after an
 * explicit wait, PulsarYEsperar when the scene change must be complete by the next line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "scenes/CatalogoEscenas.h"
#include "texts/TextoJuego.h"

namespace {

// The trailing slash lets a button's relative path be appended directly; the same string is also
// given whole to Find to ask whether the hub is open.
const std::string kHub = "CanvasMenu/GUIEscena/MenuPrincipal/";

class FlujoEscenasTest : public ::testing::Test {
protected:
    // The catalogue has to be in place before a test body runs, because the bodies load scenes by
    // name straight away.
    void SetUp() override { p.Catalogo(); }
    // A career past its first visit: the hub opens at once.
    void CarreraEnCurso() {
        // Each of these three settings holds back one panel that would otherwise come before the
        // hub: the language choice, the first-visit tip and the game mode panel.
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
    }
    MenuPrueba p;
};

TEST_F(FlujoEscenasTest, EveryCatalogueSceneLoadsAndTheLaunchOpensThePresentation) {
    EXPECT_EQ(CatalogoEscenas::EscenaInicial(), "EscenaPresentacion");
    const std::vector<std::string> escenas = {"EscenaPresentacion",
                                              "EscenaOpciones",
                                              "EscenaMenuPrincipal",
                                              "EscenaPreviaPartida",
                                              "EscenaIntermediaIntersticial",
                                              "EscenaResultadoPartida",
                                              "EscenaDesarrolloCoche",
                                              "EscenaDesarrolloEquipo",
                                              "EscenaPilotos",
                                              "EscenaPatrocinadores",
                                              "EscenaLogros",
                                              "EscenaTrofeos",
                                              "EscenaSeleccionCircuitoEntrenamiento"};
    for (const std::string& escena : escenas) {
        // An assertion that stops the test, so a name absent from the catalogue is reported by
        // itself and never reaches Cargar.
        ASSERT_TRUE(p.motor().HasScene(escena)) << escena;
        p.Cargar(escena);
        EXPECT_EQ(p.escena(), escena);
    }
}

// One engine at a time: each case runs a game of its own, outside the fixture.
TEST(FlujoEscenas, FirstLaunchGoesToTheOptionsAndASavedLanguageToTheMainMenuInThatLanguage) {
    struct Caso {
        bool establecido;
        int guardado;
        const char* destino;
        const std::string* texto_esperado;  // the language in force afterwards, by one entry
    };
    static const std::string kSiguienteEs = "Próxima carrera", kSiguienteEn = "Next race";
    // The saved number counts only once the language is established: the first case has 1 saved,
    // yet stays in Spanish and goes to the options. With it established, 1 gives English and 0
    // Spanish, while 7, which matches no language, falls back to Spanish and still reaches the
    // main menu.
    for (Caso c : {Caso{false, 1, "EscenaOpciones", &kSiguienteEs},
                   Caso{true, 1, "EscenaMenuPrincipal", &kSiguienteEn},
                   Caso{true, 0, "EscenaMenuPrincipal", &kSiguienteEs},
                   Caso{true, 7, "EscenaMenuPrincipal", &kSiguienteEs}}) {
        MenuPrueba q;
        q.Catalogo();
        if (c.establecido) DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetIdiomaSeleccionadoGuardado(c.guardado);
        q.Cargar("EscenaPresentacion");
        // The two waits bracket the change: at 1.9 seconds the title must still be there, and at
        // 1.9 + 0.2 = 2.1 it must be gone.
        q.Segundos(1.9f);
        EXPECT_EQ(q.escena(), "EscenaPresentacion") << "the title stays two seconds";
        q.Segundos(0.2f);
        EXPECT_EQ(q.escena(), c.destino) << "saved " << c.guardado;
        EXPECT_EQ(TextoJuego::proxima_carrera, *c.texto_esperado) << "saved " << c.guardado;
    }
}

TEST_F(FlujoEscenasTest, TheOptionsSceneSavesTheChosenLanguageAndTheMainMenuThenOffersTheLanguagePanel) {
    p.Cargar("EscenaOpciones");
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIEscena/Panel/BotonSeleccionIdiomas_1"));
    // The language was not established beforehand, so reaching the main menu here also shows that
    // choosing one is enough to leave the options.
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
    EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 1);
    EXPECT_EQ(TextoJuego::boton_cerrar, "Close");
    EXPECT_TRUE(DatosGenerales::GetIdiomaEstablecido()) << "the main menu establishes it";
    EXPECT_NE(p.motor().Find("CanvasMenu/GUIEscena/MenuOpcionesIdioma"), nullptr);
    EXPECT_EQ(p.motor().Find("CanvasMenu/GUIEscena/PanelInformacion"), nullptr)
        << "the first-visit tip waits for the language panel";
    // Closing the language panel is what lets the tip appear, and the count of tips shown is 1
    // from then on. The two panels are never expected together.
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIEscena/MenuOpcionesIdioma/Panel/BotonCerrarMenus"));
    EXPECT_NE(p.motor().Find("CanvasMenu/GUIEscena/PanelInformacion"), nullptr);
    EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
}

TEST_F(FlujoEscenasTest, TheBreakWaitsTwoSecondsThenGoesToTheResultOrBackToTheMainMenu) {
    CarreraEnCurso();
    for (bool desde_desarrollo : {false, true}) {
        // This flag alone picks the way out of the break: false leads to the race result, true to
        // the main menu. The second pass starts with it true, so finding it false afterwards
        // proves that it was reset.
        DatosGenerales::venimos_de_configuracion_coche = desde_desarrollo;
        // Time scale and volume are both set to 0 before the load, so reading 1 straight after it
        // proves that opening the break restores them.
        p.motor().clock().SetTimeScale(0.0f);  // the race may end paused
        p.motor().audio().masterVolume = 0.0f;
        p.Cargar("EscenaIntermediaIntersticial");
        EXPECT_EQ(p.motor().clock().timeScale(), 1.0f);
        EXPECT_EQ(p.motor().audio().masterVolume, 1.0f);
        p.Segundos(1.9f);
        EXPECT_EQ(p.escena(), "EscenaIntermediaIntersticial");
        p.Segundos(0.2f);
        EXPECT_EQ(p.escena(), desde_desarrollo ? "EscenaMenuPrincipal" : "EscenaResultadoPartida");
        EXPECT_FALSE(DatosGenerales::venimos_de_configuracion_coche)
            << "cleared by the main menu, kept false elsewhere";
    }
}

TEST_F(FlujoEscenasTest, TwoSceneButtonsInOneClickDelayLoadOnlyTheFirst) {
    CarreraEnCurso();
    p.Cargar("EscenaMenuPrincipal");
    ASSERT_TRUE(p.Pulsar(kHub + "PanelEscenas/BotonEscenaPilotos"));
    // One frame passes, too little for the first request to load its scene, so the next two
    // presses arrive while it is still pending.
    p.Frames(1);
    ASSERT_TRUE(p.Pulsar(kHub + "PanelEscenas/BotonEscenaLogros"));
    ASSERT_TRUE(p.Pulsar(kHub + "PanelCampeonato/BotonEscenaCampeonato"));
    p.Segundos(1.0f);
    EXPECT_EQ(p.escena(), "EscenaPilotos");
    EXPECT_EQ(DatosGenerales::modo, TipoModo::carrera);
    // The second wait would expose a request that had been queued behind the first instead of
    // dropped.
    p.Segundos(1.0f);
    EXPECT_EQ(p.escena(), "EscenaPilotos") << "the dropped requests never load";
}

// The way a script walks the game: every placeholder scene from the main menu and back, by the
// hub's buttons and each scene's own way home, or the top bar's back.
TEST_F(FlujoEscenasTest, EveryPlaceholderSceneIsReachedFromTheHubAndLeadsBack) {
    CarreraEnCurso();
    struct Ruta {
        // The button path is relative to kHub. The way back is a keyword, "barra" for the top bar
        // and anything else for the scene's own button; it is turned into a std::string before
        // comparing, as == on two char pointers would compare addresses.
        const char* boton;
        const char* escena;
        const char* vuelta;
        bool por_el_intermedio;
    };
    const std::string barra = "CanvasMenu/GUIBarraSuperior/CodigoBotonAtras";
    const std::string propio = "CanvasMenu/GUIEscena/Panel/BotonMenuPrincipal";
    // Car development appears twice so that both its ways out are shown to pass through the break.
    // The championship row is the one that makes the route marker disappear for the check after
    // the loop.
    const Ruta rutas[] = {
        {"PanelEscenas/BotonEscenaCoche", "EscenaDesarrolloCoche", "propio", true},
        {"PanelEscenas/BotonEscenaCoche", "EscenaDesarrolloCoche", "barra", true},
        {"PanelEscenas/BotonEscenaInfraestructura", "EscenaDesarrolloEquipo", "propio", false},
        {"PanelEscenas/BotonEscenaPilotos", "EscenaPilotos", "barra", false},
        {"PanelEscenas/BotonEscenaSponsors", "EscenaPatrocinadores", "propio", false},
        {"PanelEscenas/BotonEscenaLogros", "EscenaLogros", "barra", false},
        {"PanelEscenas/BotonEscenaTrofeos", "EscenaTrofeos", "propio", false},
        {"PanelCampeonato/BotonEscenaEntrenamiento", "EscenaSeleccionCircuitoEntrenamiento", "barra", false},
        {"PanelCampeonato/BotonEscenaCampeonato", "EscenaPreviaPartida", "barra", false},
    };
    // The main menu is loaded by name only once. Each row starts from the hub that the previous
    // row came back to, so a row must end there for the next press to find its button.
    p.Cargar("EscenaMenuPrincipal");
    const std::string marcador = kHub + "PanelCampeonato/BotonEscenaCampeonato/IndicadorRutaCampeonato";
    EXPECT_NE(p.motor().Find(marcador), nullptr)
        << "the route marker shows until the championship is entered";
    for (const Ruta& r : rutas) {
        ASSERT_TRUE(p.PulsarYEsperar(kHub + r.boton)) << r.boton;
        ASSERT_EQ(p.escena(), r.escena);
        // The garage keeps its own way back on its panel.
        const std::string suyo = std::string(r.escena) == "EscenaDesarrolloCoche"
                                     ? "CanvasMenu/GUIEscena/MenuPrincipal/PanelGaraje/BotonMenuPrincipal"
                                     : propio;
        ASSERT_TRUE(p.PulsarYEsperar(std::string(r.vuelta) == "barra" ? barra : suyo)) << r.escena;
        if (r.por_el_intermedio) {
            EXPECT_EQ(p.escena(), "EscenaIntermediaIntersticial")
                << "car development is left through the break";
            // Outlasts the two seconds of the break, which then moves on to the main menu without
            // any press.
            p.Segundos(2.1f);
        }
        EXPECT_EQ(p.escena(), "EscenaMenuPrincipal") << r.escena;
    }
    EXPECT_NE(p.motor().Find(kHub), nullptr) << "after the first visit the hub opens directly";
    EXPECT_EQ(p.motor().Find(marcador), nullptr) << "and never again once it has been";
}

TEST_F(FlujoEscenasTest, ThePreRaceStartsTheNextChampionshipRace) {
    CarreraEnCurso();
    // Race 3 of car 0 is the one to be run; the same 3 is passed to VueltasCircuito below to work
    // out the expected number of laps.
    DatosGenerales::SetCarreraActual(3, 0);
    DatosGenerales::modo = TipoModo::carrera;
    p.Cargar("EscenaPreviaPartida");
    // The bottom bar is worked through in order: continue, difficulty, start. Only the last press
    // changes scene, so only that one waits.
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIEscena/BarraInferior/BotonContinuar"));
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIEscena/BarraInferior/BotonMenuDificultad"));
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIEscena/BarraInferior/BotonIniciarCarrera"));
    EXPECT_EQ(p.escena(), DatosGenerales::CarreraACargar());
    EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, DatosGenerales::VueltasCircuito(0, 3));
}

TEST_F(FlujoEscenasTest, TheResultSceneCanOnlyBeLeftByItsOwnButton) {
    p.Cargar("EscenaResultadoPartida");
    // Pulsar reports false for a button that can't be pressed, so both top bar exits must refuse
    // here; the dump below lists the back button as inert rather than leaving it out.
    EXPECT_FALSE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonAtras"));
    EXPECT_FALSE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonMenuPrincipal"));
    std::string volcado = p.automatizacion().DumpUi();
    // With a start position of 0, rfind can match only at the very beginning, so this checks that
    // the dump opens with the scene's name.
    EXPECT_EQ(volcado.rfind("scene EscenaResultadoPartida\n", 0), 0u);
    EXPECT_NE(volcado.find("button CanvasMenu/GUIBarraSuperior/CodigoBotonAtras: inert\n"),
              std::string::npos);
    EXPECT_NE(volcado.find("button CanvasMenu/GUIEscena/BarraInferior/BotonContinuar: interactable\n"),
              std::string::npos);
    // Tab goes along the bottom bar left to right: the chart first, Continue last.
    EXPECT_LT(volcado.find("button CanvasMenu/GUIEscena/BarraInferior/BotonGraficoCarrera:"),
              volcado.find("button CanvasMenu/GUIEscena/BarraInferior/BotonContinuar:"));
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIEscena/BarraInferior/BotonContinuar"));
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
}

TEST_F(FlujoEscenasTest, EscapeClosesTheOpenPanelOrGoesBackAndEnterPressesThePanelsDefault) {
    // CarreraEnCurso is not used: the game mode panel has to open, and that helper would mark it
    // as already shown.
    DatosGenerales::SetIdiomaEstablecido();
    DatosGenerales::SetConsejosMostrados(1);
    p.Cargar("EscenaMenuPrincipal");
    engine::Engine& e = p.motor();
    ASSERT_NE(e.Find("CanvasMenu/GUIEscena/MenuModoJuego"), nullptr);
    EXPECT_TRUE(engine::KeyBindings::Trigger(e, "Escape"));
    EXPECT_EQ(e.Find("CanvasMenu/GUIEscena/MenuModoJuego"), nullptr);
    ASSERT_NE(e.Find(kHub), nullptr);

    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIBarraSuperior/BotonTutorial"));
    EXPECT_TRUE(engine::KeyBindings::Trigger(e, "Escape"));
    EXPECT_NE(e.Find(kHub), nullptr) << "the tutorial closed back to the hub";

    // With no panel open over the hub, Return presses the championship button; the half second
    // that follows covers the delay between a press and its scene loading.
    EXPECT_TRUE(engine::KeyBindings::Trigger(e, "Return"));
    p.Segundos(0.5f);
    EXPECT_EQ(p.escena(), "EscenaPreviaPartida") << "the hub's default is the championship";
    // The pre-race scene has no panel open at this point, so Escape acts as the way back instead
    // of closing something.
    EXPECT_TRUE(engine::KeyBindings::Trigger(e, "Escape"));
    p.Segundos(0.5f);
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
}

}  // namespace
