/*
 * Tests the parts shared by the menu scenes: money counter, carousel, background music, top bar,
 * tutorial and shop. The scenes carry real names but hold just the common frame, so what happens
 * after a press comes from the kit and not from a scene's own logic. Tests load a scene, fetch a
 * component by path, act on it or on a button, and let frames pass before reading animated values.
 * Sounds are counted by draining the audio system's list of one-shots.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SoundLibrary.h"
#include "scenes/GestionCarrousel.h"
#include "scenes/HUDDinero.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MusicaFondo.h"

namespace {

using engine::GameObject;

// A menu scene made of the kit's frame only, under the name of a real scene.
void Marco(engine::Engine& e) {
    MarcoEscenaMenu::Construir(e, {"Prueba"});
}

class KitMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The top bar decides by scene name, so these names must match the real ones even though
        // the same frame stands behind each of them.
        for (const char* nombre : {"EscenaMenuPrincipal", "EscenaPilotos", "EscenaDesarrolloCoche",
                                   "EscenaResultadoPartida", "EscenaIntermediaIntersticial"})
            p.Escena(nombre, Marco);
    }
    template <class T>
    T* Componente(const std::string& ruta) {
        // FindAny is used so that a hidden object is found as well. A missing path gives null,
        // which the caller has to check before use.
        GameObject* o = p.motor().FindAny(ruta);
        return o ? o->GetComponent<T>() : nullptr;
    }
    int CajasRegistradoras() {
        int n = 0;
        // Taking the one-shots also empties the list, so the count covers what rang since the
        // previous call, and a second call straight after gives 0.
        for (const auto& disparo : p.motor().audio().TakeOneShots())
            if (disparo.clip == engine::SoundLibrary::kCashRegister) ++n;
        return n;
    }

    MenuPrueba p;
};

TEST_F(KitMenusTest, MoneyCounterIsRedInDebtAndShrinksBackFromThreeTimesItsSizeRingingOnce) {
    DatosGenerales::SetDinero(-1500);
    p.Cargar("EscenaPilotos");
    auto* hud = Componente<HUDDinero>("CanvasMenu/GUIBarraSuperior/HUDDinero");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->guitext_dinero->text, "-1,500");
    EXPECT_EQ(hud->guitext_dinero->color, hud->color_numeros_rojos);
    // Read while the counter is at rest; taken during the animation, it would be a passing size
    // and the checks against three times its value would fail.
    const int final = hud->guitext_dinero->fontSize;

    DatosGenerales::SetDinero(1234567);
    // Called for its side effect: it discards sounds left from loading, so that the later counts
    // belong to this animation.
    CajasRegistradoras();
    hud->ActualizarHUDDinero(true);
    EXPECT_EQ(hud->guitext_dinero->fontSize, 3 * final);
    EXPECT_EQ(hud->guitext_dinero->text, "1,234,567");
    EXPECT_EQ(hud->guitext_dinero->color, hud->color_normal);
    // After two frames the size must lie strictly between both ends, which rules out a counter
    // that stands still or jumps straight back.
    p.Frames(2);
    EXPECT_LT(hud->guitext_dinero->fontSize, 3 * final);
    EXPECT_GT(hud->guitext_dinero->fontSize, final);
    EXPECT_EQ(CajasRegistradoras(), 0) << "the till rings only when the figure is back";
    // The text shrinks from 3 x final to final, a drop of 2 x final at smooth units a second. A
    // size of 40 with smooth at 80 would take 1 s; the extra 0.2 s is margin.
    p.Segundos(2.0f * static_cast<float>(final) / hud->smooth + 0.2f);
    EXPECT_FALSE(hud->animando());
    EXPECT_EQ(hud->guitext_dinero->fontSize, final);
    EXPECT_EQ(CajasRegistradoras(), 1);
    p.Segundos(1.0f);
    EXPECT_EQ(CajasRegistradoras(), 0);

    // Without the animation flag the text is refreshed at its resting size and no shrinking
    // starts.
    hud->ActualizarHUDDinero(false);
    EXPECT_FALSE(hud->animando());
    EXPECT_EQ(hud->guitext_dinero->fontSize, final);
}

TEST_F(KitMenusTest, CarouselStaysWithinItsPagesAndShowsOnlyTheButtonsThatCanMove) {
    // Wires a carousel by hand: three panels at x -600, 0 and 600, one dot for each, and two
    // buttons that pass 0 for previous and 1 for next. The callbacks hold a raw pointer to the
    // component, so the buttons must not outlive it.
    p.Escena("Carrusel", [](engine::Engine& e) {
        auto piezas = MarcoEscenaMenu::Construir(e, {"Carrusel"});
        auto* c = piezas.gui_escena->AddComponent<GestionCarrousel>();
        for (int i = 0; i < 3; ++i) {
            c->array_paneles.push_back(
                KitMenus::Panel(piezas.gui_escena, "Panel_" + std::to_string(i), {0.5f, 0.5f},
                                {-600.0f + 600.0f * static_cast<float>(i), 0}, {500, 500}));
            c->array_indicadores_carrousel.push_back(
                KitMenus::Imagen(piezas.gui_escena, "Punto_" + std::to_string(i), "UI/Circulo", {0.5f, 0.0f},
                                 {-40.0f + 40.0f * static_cast<float>(i), 40}, {24, 24}));
        }
        c->boton_izquierda = &KitMenus::Boton(piezas.gui_escena, "BotonDesplazamiento_0", "<", {0, 0.5f},
                                              {20, 0}, {80, 120}, [c] { c->BotonDesplazamiento(0); })
                                  ->gameObject();
        c->boton_derecha = &KitMenus::Boton(piezas.gui_escena, "BotonDesplazamiento_1", ">", {1, 0.5f},
                                            {-20, 0}, {80, 120}, [c] { c->BotonDesplazamiento(1); })
                                ->gameObject();
    });
    p.Cargar("Carrusel");
    auto* c = Componente<GestionCarrousel>("CanvasMenu/GUIEscena");
    auto x = [&](int i) {
        return c->array_paneles[static_cast<std::size_t>(i)]
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    };
    // The builder leaves both buttons visible, so it is the component that hides the one with
    // nowhere to go on the first page.
    EXPECT_FALSE(c->boton_izquierda->activeSelf());
    EXPECT_TRUE(c->boton_derecha->activeSelf());

    c->BotonDesplazamiento(0);
    EXPECT_EQ(c->pagina(), 0) << "previous at the first page stays there";
    struct Paso {
        int boton, pagina;
        bool izquierda, derecha;
    };
    // Starting from page 0, the presses visit pages 1, 2, 1 and 2, so the last page is reached
    // twice and the middle one from both sides.
    for (Paso paso :
         {Paso{1, 1, true, true}, Paso{1, 2, true, false}, Paso{0, 1, true, true}, Paso{1, 2, true, false}}) {
        c->BotonDesplazamiento(paso.boton);
        EXPECT_EQ(c->pagina(), paso.pagina);
        EXPECT_EQ(c->boton_izquierda->activeSelf(), paso.izquierda) << "page " << paso.pagina;
        EXPECT_EQ(c->boton_derecha->activeSelf(), paso.derecha) << "page " << paso.pagina;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c->array_indicadores_carrousel[static_cast<std::size_t>(i)]->color,
                      i == paso.pagina ? c->color_activado : c->color_desactivado);
    }
    // Lets the slide finish before positions are read, since the page number changes at once but
    // the panels move over time.
    p.Segundos(3.0f);
    // Page 2: the last panel rests where the first one was, the others one and two screens left.
    EXPECT_NEAR(x(2), -600.0f, 0.5f);
    EXPECT_NEAR(x(1), -600.0f - 1920.0f, 0.5f);
    EXPECT_NEAR(x(0), -600.0f - 2.0f * 1920.0f, 0.5f);
}

TEST_F(KitMenusTest, OneMusicObjectSurvivesSceneChangesAndKeepsPlaying) {
    p.Cargar("EscenaMenuPrincipal");
    // Searches again at each call, because a scene load can bring a second music object that is
    // removed shortly afterwards.
    auto musicas = [&] { return p.motor().FindAllWithTag(MusicaFondo::kEtiqueta); };
    ASSERT_EQ(musicas().size(), 1u);
    MusicaFondo* primera = musicas()[0]->GetComponent<MusicaFondo>();
    p.Frames(1);
    engine::AudioSource* fuente = primera->fuente();
    ASSERT_NE(fuente, nullptr);
    EXPECT_TRUE(fuente->isPlaying());
    EXPECT_EQ(fuente->clip, engine::SoundLibrary::kMenuMusic);
    EXPECT_TRUE(fuente->loop);
    p.Frames(30);
    float posicion = fuente->time;

    for (const char* escena : {"EscenaPilotos", "EscenaMenuPrincipal"}) {
        p.Cargar(escena);
        // Gives the new scene's own music object two frames to notice the first one and go. The
        // pointers taken before the loop remain valid because the first object is the one kept.
        p.Frames(2);
        ASSERT_EQ(musicas().size(), 1u) << escena;
        EXPECT_EQ(musicas()[0]->GetComponent<MusicaFondo>(), primera) << "the newcomer goes, the first stays";
    }
    EXPECT_TRUE(fuente->isPlaying());
    EXPECT_GT(fuente->time, posicion) << "the music did not restart";

    // The component follows this static flag frame by frame, muting the source rather than
    // stopping it. The flag is set back to true, which also leaves it on for later tests.
    DatosGenerales::reproducir_musica_menus = false;
    p.Frames(1);
    EXPECT_TRUE(fuente->mute);
    DatosGenerales::reproducir_musica_menus = true;
    p.Frames(1);
    EXPECT_FALSE(fuente->mute);
}

TEST_F(KitMenusTest, TopBarBackLeavesCarDevelopmentThroughTheBreakAndIsInertInTheResult) {
    p.Cargar("EscenaDesarrolloCoche");
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIBarraSuperior/CodigoBotonAtras"));
    EXPECT_EQ(p.escena(), "EscenaIntermediaIntersticial");
    EXPECT_TRUE(DatosGenerales::venimos_de_configuracion_coche);

    // The frame-only break scene has no logic to clear the flag, so it still holds true from the
    // first press. Resetting it makes the check after going home depend on that press alone.
    DatosGenerales::venimos_de_configuracion_coche = false;
    p.Cargar("EscenaDesarrolloCoche");
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIBarraSuperior/CodigoBotonMenuPrincipal"));
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
    EXPECT_FALSE(DatosGenerales::venimos_de_configuracion_coche) << "home goes without a break";

    p.Cargar("EscenaPilotos");
    ASSERT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIBarraSuperior/CodigoBotonAtras"));
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");

    p.Cargar("EscenaResultadoPartida");
    EXPECT_FALSE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonAtras"));
    EXPECT_FALSE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonMenuPrincipal"));
    // One second is longer than the click delay, so a load wrongly requested by either press would
    // show up here.
    p.Segundos(1.0f);
    EXPECT_EQ(p.escena(), "EscenaResultadoPartida");
}

TEST_F(KitMenusTest, TutorialAndShopHideTheBarAndTheSceneAndCloseBackToThem) {
    p.Cargar("EscenaPilotos");
    engine::Engine& e = p.motor();
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIBarraSuperior/BotonTutorial"));
    // Find works as a visibility check: it gives null while the tutorial covers the bar and the
    // scene, and gives the objects again once it closes.
    EXPECT_EQ(e.Find("CanvasMenu/GUIBarraSuperior"), nullptr);
    EXPECT_EQ(e.Find("GUIEscena"), nullptr);
    ASSERT_NE(e.Find("CanvasMenu/GUITutorial"), nullptr);
    // Opening page 3 must also hide page 0, so the tutorial shows one page in place of the other.
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUITutorial/Panel/BotonAbrirPanel_3"));
    EXPECT_EQ(e.Find("CanvasMenu/GUITutorial/Panel/Pagina_0"), nullptr);
    EXPECT_NE(e.Find("CanvasMenu/GUITutorial/Panel/Pagina_3"), nullptr);
    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUITutorial/Panel/CodigoBotonCerrar"));
    EXPECT_NE(e.Find("CanvasMenu/GUIBarraSuperior"), nullptr);
    EXPECT_NE(e.Find("GUIEscena"), nullptr);

    ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIBarraSuperior/CodigoBotonTienda"));
    EXPECT_NE(e.Find("CanvasMenu/MenuTienda"), nullptr);
    EXPECT_EQ(e.Find("CanvasMenu/GUIBarraSuperior"), nullptr);
    ASSERT_TRUE(p.Pulsar("CanvasMenu/MenuTienda/Panel/CodigoBotonCerrar"));
    EXPECT_EQ(e.Find("CanvasMenu/MenuTienda"), nullptr) << "the shop closes too";
    EXPECT_NE(e.Find("CanvasMenu/GUIBarraSuperior/CodigoBotonTienda"), nullptr)
        << "and its button comes back";
}

}  // namespace
