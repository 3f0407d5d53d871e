/*
 * Drives the main menu scene by pressing buttons at their object paths, then checks the visible
 * panels, the labels and the stored career data. Tests generally write the career state first and
 * load the scene afterwards, because the load decides which panel opens and fills the labels.
 * Visibility checks see active objects only, while text is read from hidden panels as well, so a
 * label can be checked before its panel is shown. The career stores, the link addresses and the
 * browser opener are static state shared by whatever runs in the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponenteDe.h"
#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SystemBrowser.h"
#include "platform/Text.h"
#include "scenes/BarrasProgresionMenuPrincipal.h"
#include "scenes/ConstructorMenuPrincipal.h"
#include "scenes/GestionadorCocheMenu.h"
#include "scenes/HUDDinero.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "texts/TextoGuia.h"
#include "texts/TextoJuego.h"

namespace {

using engine::GameObject;

const std::string kEscena = "CanvasMenu/GUIEscena/";
const std::string kHub = kEscena + "MenuPrincipal/";
const std::string kModo = kEscena + "MenuModoJuego/Panel/";

// SetUp prepares the catalogue but loads no scene, so that each test can store its own data before
// the first load.
class MenuPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { p.Catalogo(); }
    // Sets the three conditions that let a load go straight to the hub: language chosen, a tip
    // already counted and the mode choice already offered. If one is absent, the language,
    // information or mode panel opens first. Calling it again reloads the scene, which is how a
    // test gets newly stored data onto the hub.
    void AbrirHub() {
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        p.Cargar("EscenaMenuPrincipal");
    }
    // Find passes over inactive objects, so a hidden object and one that was never built both
    // count as not visible. A path used in a negative check must therefore be spelled exactly.
    bool Visible(const std::string& ruta) { return p.motor().Find(ruta) != nullptr; }
    // The text at the path, shown or not.
    std::string Texto(const std::string& ruta) {
        // A missing object or one without a Text yields a marker string, so a wrong path shows up
        // as a readable mismatch and not as a null dereference.
        GameObject* o = p.motor().FindAny(ruta);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Both accessors look the component up on each call, so no reference is kept across a scene
    // load.
    LogicaEscenaMenuInicio& Logica() { return ComponenteDe<LogicaEscenaMenuInicio>(p.motor(), "CanvasMenu"); }
    GestionadorCocheMenu& Exposicion() { return ComponenteDe<GestionadorCocheMenu>(p.motor(), "Exposicion"); }

    MenuPrueba p;
};

// One panel at a time: the tip waits for the panel the launch opened (language on the very first
// launch, the mode choice on the first hub visit of a run) and comes when that one closes.
TEST_F(MenuPrincipalTest, TheTipWaitsForTheFirstPanelToCloseAndEachRunOffersTheModeChoiceOnce) {
    struct Caso {
        bool idioma_establecido;
        const char* primero;
        const char* cierre;
    };
    // The order matters: the language flag is only set, not cleared, in this test, so the case
    // without it must run first. It then stays set for the hub checks after the loop.
    for (Caso c : {Caso{false, "MenuOpcionesIdioma", "MenuOpcionesIdioma/Panel/BotonCerrarMenus"},
                   Caso{true, "MenuModoJuego", "MenuModoJuego/Panel/BotonCerrarMenus"}}) {
        SCOPED_TRACE(c.primero);
        DatosGenerales::SetConsejosMostrados(0);
        // The flag is static and outlives a scene load, so each pass has to clear it to imitate a
        // new run.
        DatosGenerales::panel_modo_juego_mostrado_inicio = false;
        if (c.idioma_establecido) DatosGenerales::SetIdiomaEstablecido();
        p.Cargar("EscenaMenuPrincipal");
        // The extra frames give a tip that failed to wait the time to appear. The count still at 0
        // then shows that it was not recorded early either.
        p.Frames(3);
        EXPECT_TRUE(Visible(kEscena + c.primero));
        EXPECT_FALSE(Visible(kEscena + "PanelInformacion")) << "not on top of the first panel";
        EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 0);
        // Closing the first panel leads to the tip, not to the hub. The hub and the bottom bar
        // stay hidden until the tip is closed as well.
        ASSERT_TRUE(p.Pulsar(kEscena + c.cierre));
        EXPECT_FALSE(Visible(kEscena + c.primero));
        EXPECT_TRUE(Visible(kEscena + "PanelInformacion"));
        EXPECT_EQ(Texto(kEscena + "PanelInformacion/Panel/Informacion"),
                  TextoJuego::informacion_menu_principal);
        EXPECT_FALSE(Visible(kHub));
        EXPECT_FALSE(Visible(kEscena + "BarraInferior"));
        EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
        ASSERT_TRUE(p.Pulsar(kEscena + "PanelInformacion/Panel/BotonCerrarMenus"));
        EXPECT_TRUE(Visible(kHub));
        EXPECT_TRUE(Visible(kEscena + "BarraInferior"));
    }

    // A hub request while no tip was ever shown opens the information panel instead.
    DatosGenerales::SetConsejosMostrados(0);
    // The mode choice was already offered in the loop, so this load asks for the hub. With the tip
    // count back at 0, the information panel takes its place.
    p.Cargar("EscenaMenuPrincipal");
    EXPECT_TRUE(Visible(kEscena + "PanelInformacion"));
    EXPECT_FALSE(Visible(kHub));
    EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1) << "counted once";
    ASSERT_TRUE(p.Pulsar(kEscena + "PanelInformacion/Panel/BotonCerrarMenus"));
    EXPECT_TRUE(Visible(kHub));

    Logica().GestionarGUIActivos(false, false, false, false, false, false, false);
    EXPECT_TRUE(Visible(kHub)) << "all false changes nothing";
    // The third flag selects the standings. The fifth and seventh are set too, and the panels they
    // stand for must stay closed.
    Logica().GestionarGUIActivos(false, false, true, false, true, false, true);
    EXPECT_TRUE(Visible(kEscena + "MenuClasificacion")) << "the first true argument decides";
    EXPECT_FALSE(Visible(kEscena + "MenuFinanzas"));
    EXPECT_FALSE(Visible(kEscena + "PanelInformacion"));

    p.Cargar("EscenaMenuPrincipal");
    EXPECT_TRUE(Visible(kHub)) << "later visits of the run open the hub";
}

// One engine at a time: each case runs a game of its own, outside the fixture.
TEST(MenuPrincipal, BuyingCarTwoTakesExactlyItsPriceAndOneUnitShortChangesNothing) {
    struct Caso {
        int dinero;
        bool compra;
    };
    for (Caso c : {Caso{1000000, true}, Caso{999999, false}}) {
        // A new game on each pass also resets the purchases: the first case buys car 2, and the
        // second expects it locked with car 0 selected.
        MenuPrueba q;
        q.Catalogo();
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::SetDinero(c.dinero);
        // Nothing here marks the mode choice as offered, so the load opens the mode panel, which
        // holds the buttons pressed below.
        q.Cargar("EscenaMenuPrincipal");
        EXPECT_EQ(q.automatizacion().TextAt(kModo + "BotonDesbloquearCoche_2/Texto"), "1,000,000");
        EXPECT_FALSE(q.Pulsar(kModo + "BotonModoJuego_2")) << "not bought: not selectable";
        // The buy button accepts the press in both cases; only the outcome differs. With 1,000,000
        // the money goes to 0 and car 2 becomes owned and selected, while with 999,999 money,
        // ownership and selection all stay as they were.
        EXPECT_TRUE(q.Pulsar(kModo + "BotonDesbloquearCoche_2"));
        EXPECT_EQ(DatosGenerales::GetDinero(), c.compra ? 0 : c.dinero) << c.dinero;
        EXPECT_EQ(DatosCoches::GetCocheComprado(2), c.compra);
        EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), c.compra ? 2 : 0);
        auto* exposicion = q.motor().Find("Exposicion")->GetComponent<GestionadorCocheMenu>();
        EXPECT_EQ(exposicion->coche_2->activeSelf(), c.compra);
        EXPECT_EQ(exposicion->coche_0->activeSelf(), !c.compra);
        // After a purchase the buy button is gone and the selection frame is on car 2. Without one
        // the button stays, so the player can try again.
        EXPECT_EQ(q.motor().Find(kModo + "BotonDesbloquearCoche_2") == nullptr, c.compra);
        EXPECT_EQ(q.motor().Find(kModo + "CuadroSeleccion_2") != nullptr, c.compra);
        auto* dinero = q.motor().Find("CanvasMenu/GUIBarraSuperior/HUDDinero")->GetComponent<HUDDinero>();
        // The display animates only if money was spent, and its text already holds the final
        // amount while the animation is still running.
        EXPECT_EQ(dinero->animando(), c.compra);
        EXPECT_EQ(dinero->guitext_dinero->text, c.compra ? "0" : "999,999");
        // FindAny is needed because the hub is hidden behind the mode panel. Its title must follow
        // the purchase even so.
        GameObject* o = q.motor().FindAny(kHub + "PanelCampeonato/TituloModoJuego");
        std::string titulo = o->GetComponent<engine::Text>()->text;
        EXPECT_EQ(titulo, c.compra ? TextoJuego::titulo_version_f1_2022 : TextoJuego::titulo_version_f1);
        // The same button that refused the press before the purchase accepts it now, but only for
        // the owned car.
        EXPECT_EQ(q.Pulsar(kModo + "BotonModoJuego_2"), c.compra);
    }
}

TEST_F(MenuPrincipalTest, ChoosingTheModeInForceKeepsTheCarButRefreshesTheHub) {
    AbrirHub();
    Exposicion().coche_0->SetActive(false);  // so a switch would show
    DatosGenerales::SetCarreraActual(5, 0);
    Logica().GestionarGUIActivos(false, true, false, false, false, false, false);
    // Car 0 is already selected, so its model must stay switched off. The race counter was changed
    // to 5 after the hub had loaded, so the label can name circuit 5 only if this press refreshed
    // it.
    ASSERT_TRUE(p.Pulsar(kModo + "BotonModoJuego_0"));
    EXPECT_FALSE(Exposicion().coche_0->activeSelf()) << "the showroom was not switched";
    EXPECT_EQ(Texto(kHub + "PanelCampeonato/ProximaCarrera"),
              TextoJuego::proxima_carrera + ": <color=#ffff00>" + DatosGenerales::NombreCircuito(0, 5) +
                  "</color>");
    // Choosing another mode does switch the showroom, and mode 1 needs no purchase first.
    ASSERT_TRUE(p.Pulsar(kModo + "BotonModoJuego_1"));
    EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 1);
    EXPECT_TRUE(Exposicion().coche_1->activeSelf());
    EXPECT_FALSE(Exposicion().coche_2->activeSelf());
}

TEST_F(MenuPrincipalTest, AFinishedChampionshipShowsItsFirstCircuitAsTheNextRace) {
    // Circuits are numbered 0 to 23, so 24 is the first counter past the end and 99 lies far
    // beyond it. Both must name circuit 0, just as a counter of 0 does.
    for (int contador : {24, 99, 0}) {
        DatosGenerales::SetCarreraActual(contador, 0);
        AbrirHub();
        EXPECT_EQ(Texto(kHub + "PanelCampeonato/ProximaCarrera"),
                  TextoJuego::proxima_carrera + ": <color=#ffff00>" + DatosGenerales::NombreCircuito(0, 0) +
                      "</color>")
            << contador;
    }
}

TEST_F(MenuPrincipalTest, ProgressPercentagesAreFlooredAndTheBarsGrowFromTheLeftEdge) {
    // 95 of 96 is 98.96 percent. Rounding would show 99%, and a car one upgrade short of complete
    // must still read 98%.
    const int niveles[8] = {12, 12, 12, 12, 12, 12, 12, 11};  // 95 of 96
    for (int k = 0; k < 8; ++k) DatosCoches::SetMejorasDesbloqueadas(0, k, niveles[k]);
    DatosGenerales::SetNivelDesarrolloEquipo(63);
    AbrirHub();
    EXPECT_EQ(Texto(kHub + "PanelProgreso/Porcentaje_0"), "98%");
    EXPECT_EQ(Texto(kHub + "PanelProgreso/Porcentaje_1"), "98%");
    auto* barras = p.motor().Find(kHub + "PanelProgreso")->GetComponent<BarrasProgresionMenuPrincipal>();
    // The bars grow over time, so they are measured once the animation has had time to finish.
    p.Segundos(6.0f);
    const auto* fondo = barras->fondo_barra;
    const auto* barra = barras->barra_progresion_coche;
    // The position is taken as the bar's centre, so the left edge lies half a width before it. A
    // bar of 95 on a background of 96 must have its centre 0.5 further left; if only the width
    // changed, the bar would grow from the middle.
    float izquierda_fondo = fondo->anchoredPosition.x - fondo->sizeDelta.x / 2;
    // The width follows the exact fraction, not the floored percentage: on a background 960 wide
    // that is 950, where 98% would give 940.8.
    EXPECT_NEAR(barra->sizeDelta.x, fondo->sizeDelta.x * 95.0f / 96.0f, 0.5f);
    EXPECT_NEAR(barra->anchoredPosition.x - barra->sizeDelta.x / 2, izquierda_fondo, 0.01f);
}

TEST_F(MenuPrincipalTest, SponsorMarksShowSignedContractsAndTheBadgeWaitingOffers) {
    // Slots 2 and 4 both have the signed state and differ only in the time left, 3 against 0. That
    // isolates the expiry as the reason for hiding a mark.
    DatosPatrocinadores::SetEstadoSlot(2, 2);
    DatosPatrocinadores::SetExpiracionContratoSlot(2, 3);
    DatosPatrocinadores::SetEstadoSlot(4, 2);
    DatosPatrocinadores::SetExpiracionContratoSlot(4, 0);  // expired
    AbrirHub();
    const std::string boton = kHub + "PanelEscenas/BotonEscenaSponsors/";
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(Visible(boton + "MarcaSponsor_" + std::to_string(s)),
                  DatosPatrocinadores::GetEstadoSlot(s) == 2 &&
                      DatosPatrocinadores::GetExpiracionContratoSlot(s) > 0)
            << "slot " << s;
    // The loop compares the marks with a rule computed from the same stores. These two fixed
    // results make sure that the prepared slots really reach both outcomes.
    EXPECT_TRUE(Visible(boton + "MarcaSponsor_2"));
    EXPECT_FALSE(Visible(boton + "MarcaSponsor_4"));
    // The test places no offers itself, so the badge is compared with whatever count the career
    // data reports.
    EXPECT_EQ(Visible(boton + "HUDOfertasDisponibles"),
              DatosPatrocinadores::ComprobarOfertasDisponibles() > 0);
}

TEST_F(MenuPrincipalTest, TypedNamesAreStoredAndTheNextRaceUsesThePlayersName) {
    AbrirHub();
    EXPECT_EQ(DatosPilotos::nombre_player_actual, DatosPilotos::GetNombrePilotoPlayer());
    const std::string panel = kEscena + "MenuEdicionNombres/Panel/";
    ASSERT_TRUE(p.Pulsar(kEscena + "BarraInferior/BotonMenuEdicionNombres"));
    // The row number is padded to two digits, so 9 becomes 09 while 10 stays as it is.
    EXPECT_EQ(Texto(panel + "Fila_9/Etiqueta"), TextoJuego::titulo_piloto + " IA 09:");
    EXPECT_EQ(Texto(panel + "Fila_10/Etiqueta"), TextoJuego::titulo_piloto + " IA 10:");
    struct Caso {
        int fila;
        std::string nombre;
    };
    // The cases cover a name with a non-ASCII letter and an empty one. Row 0 is the player and row
    // n is AI name n - 1, so the text typed in row 10 is read back from index 9.
    for (const Caso& c : {Caso{0, "Ana Pérez"}, Caso{10, ""}}) {
        const std::string fila = panel + "Fila_" + std::to_string(c.fila) + "/";
        ASSERT_TRUE(p.Pulsar(fila + "AbrirInputFieldNombre_" + std::to_string(c.fila)));
        // Pressing the label swaps it for the input field. Finishing the input swaps them back,
        // with the typed text on the label.
        EXPECT_FALSE(Visible(fila + "AbrirInputFieldNombre_" + std::to_string(c.fila)));
        ASSERT_TRUE(p.automatizacion().Type(fila + "InputFieldNombre_" + std::to_string(c.fila), c.nombre));
        EXPECT_TRUE(Visible(fila + "AbrirInputFieldNombre_" + std::to_string(c.fila))) << "back to the label";
        EXPECT_EQ(Texto(fila + "AbrirInputFieldNombre_" + std::to_string(c.fila) + "/Texto"), c.nombre);
    }
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "Ana Pérez");
    EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(9), "") << "an empty name is accepted";
    // The name used for the race is checked after a fresh load, the point at which it has to match
    // the stored one.
    p.Cargar("EscenaMenuPrincipal");
    EXPECT_EQ(DatosPilotos::nombre_player_actual, "Ana Pérez");
}

TEST_F(MenuPrincipalTest, PickingEnglishTurnsTheVisibleMenuOverAtOnce) {
    AbrirHub();
    ASSERT_TRUE(p.Pulsar(kEscena + "BarraInferior/BotonMenuOpcionesIdioma"));
    const std::string panel = kEscena + "MenuOpcionesIdioma/Panel/";
    EXPECT_TRUE(Visible(panel + "BordeIdioma_0"));
    ASSERT_TRUE(p.Pulsar(panel + "BotonSeleccionIdiomas_1"));
    EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 1);
    EXPECT_FALSE(Visible(panel + "BordeIdioma_0"));
    EXPECT_TRUE(Visible(panel + "BordeIdioma_1"));
    // The open panel must change its own labels at once, without being closed and opened again.
    EXPECT_EQ(Texto(panel + "BotonCerrarMenus/Texto"), "Close");
    EXPECT_EQ(Texto(panel + "Titulo"), "Language options");
    ASSERT_TRUE(p.Pulsar(panel + "BotonCerrarMenus"));
    // The hub was hidden when the language changed, so these checks show that panels out of sight
    // are translated too.
    EXPECT_EQ(Texto(kHub + "PanelCampeonato/BotonEscenaCampeonato/Texto"), "Championship");
    EXPECT_EQ(Texto(kHub + "PanelCampeonato/TituloModoJuego"), "World Championship");
    // rfind limited to position 0 is a prefix test: it returns 0 only if the text starts with the
    // phrase. The circuit name that follows is left open.
    EXPECT_EQ(Texto(kHub + "PanelCampeonato/ProximaCarrera").rfind("Next race: ", 0), 0u);
    EXPECT_EQ(Texto(kHub + "PanelProgreso/Titulo_0"), "Car development");
}

// A link without an address would be a dead button: it is not built. The two without any page only
// click.
TEST_F(MenuPrincipalTest, TheChatAndVideoButtonsExistOnlyWithAnAddressAndOpenIt) {
    std::vector<std::string> abiertas;
    // The replacement opener records each address and reports success, so no real browser starts.
    // It holds a reference to a local vector and must be removed before the test returns.
    engine::SystemBrowser::SetOpener([&](const std::string& a) {
        abiertas.push_back(a);
        return true;
    });
    const std::string barra = kEscena + "BarraInferior/";
    const std::string chat = ConstructorMenuPrincipal::direccion_chat;
    const std::string videos = ConstructorMenuPrincipal::direccion_videos;
    // The addresses are cleared before the load, because the buttons are built or left out while
    // the scene is being constructed.
    ConstructorMenuPrincipal::direccion_chat.clear();
    ConstructorMenuPrincipal::direccion_videos.clear();
    AbrirHub();
    // FindAny also finds hidden objects, so null means that the button does not exist at all.
    EXPECT_EQ(p.motor().FindAny(barra + "BotonDiscord"), nullptr);
    EXPECT_EQ(p.motor().FindAny(barra + "BotonYouTube"), nullptr);
    ConstructorMenuPrincipal::direccion_videos = "https://example.org/videos";
    p.Cargar("EscenaMenuPrincipal");
    EXPECT_EQ(p.motor().FindAny(barra + "BotonDiscord"), nullptr);
    // All three buttons accept the press, yet the list at the end may hold a single address, the
    // one set for the videos.
    for (const char* boton : {"BotonYouTube", "BotonInstagram", "BotonFacebook"})
        EXPECT_TRUE(p.Pulsar(barra + boton)) << boton;
    // The addresses are static and would carry over into later tests. An ASSERT that failed above
    // would return before these lines, whereas the EXPECT checks let the test reach them.
    ConstructorMenuPrincipal::direccion_chat = chat;
    ConstructorMenuPrincipal::direccion_videos = videos;
    engine::SystemBrowser::SetOpener({});
    EXPECT_EQ(abiertas, std::vector<std::string>{"https://example.org/videos"});
}

TEST_F(MenuPrincipalTest, QuitEndsTheRunAndItsLabelFollowsTheLanguage) {
    AbrirHub();
    const std::string salir = kEscena + "BarraInferior/BotonSalir";
    EXPECT_EQ(Texto(salir + "/Texto"), "Salir");
    ASSERT_TRUE(p.Pulsar(kEscena + "BarraInferior/BotonMenuOpcionesIdioma"));
    ASSERT_TRUE(p.Pulsar(kEscena + "MenuOpcionesIdioma/Panel/BotonSeleccionIdiomas_1"));
    ASSERT_TRUE(p.Pulsar(kEscena + "MenuOpcionesIdioma/Panel/BotonCerrarMenus"));
    EXPECT_EQ(Texto(salir + "/Texto"), "Quit");
    // Checked before the press as well, so that the request seen afterwards can only come from
    // this button.
    EXPECT_FALSE(p.motor().quitRequested());
    ASSERT_TRUE(p.Pulsar(salir));
    EXPECT_TRUE(p.motor().quitRequested());
}

// The shop sells nothing: it says so and where money and the reels are, in the language in force.
TEST_F(MenuPrincipalTest, TheShopExplainsMoneyAndTheReelsInTheLanguageInForce) {
    AbrirHub();
    const std::string tienda = "CanvasMenu/MenuTienda/Panel/";
    // The order matters: the game starts in language 0, and the second pass switches to language
    // 1. That switch needs the bottom bar, so the first pass has to close the shop before it ends.
    for (int idioma : {0, 1}) {
        if (idioma == 1) {
            ASSERT_TRUE(p.Pulsar(kEscena + "BarraInferior/BotonMenuOpcionesIdioma"));
            ASSERT_TRUE(p.Pulsar(kEscena + "MenuOpcionesIdioma/Panel/BotonSeleccionIdiomas_1"));
            ASSERT_TRUE(p.Pulsar(kEscena + "MenuOpcionesIdioma/Panel/BotonCerrarMenus"));
        }
        // The shop lies directly under the canvas, outside the scene panels, but opening it must
        // still hide the hub and closing it must bring the hub back.
        ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonTienda"));
        EXPECT_FALSE(Visible(kHub));
        EXPECT_EQ(Texto(tienda + "Titulo"), idioma ? "Shop" : "Tienda");
        // This text is compared with the static string, which has to follow the language too. The
        // literal words in the neighbouring checks tie each pass to its actual language.
        EXPECT_EQ(Texto(tienda + "SinDineroReal"), TextoGuia::tienda_sin_dinero_real);
        EXPECT_NE(Texto(tienda + "ComoGanarDinero").find(idioma ? "sponsors" : "patrocinadores"),
                  std::string::npos);
        EXPECT_NE(Texto(tienda + "VideosRecompensa").find(idioma ? "maintenance" : "mantenimiento"),
                  std::string::npos);
        EXPECT_EQ(Texto(tienda + "CodigoBotonCerrar/Texto"), idioma ? "Close" : "Cerrar");
        ASSERT_TRUE(p.Pulsar(tienda + "CodigoBotonCerrar"));
        EXPECT_TRUE(Visible(kHub));
        EXPECT_TRUE(Visible("CanvasMenu/GUIBarraSuperior/CodigoBotonTienda"));
    }
}

}  // namespace
