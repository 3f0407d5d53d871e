#include <gtest/gtest.h>

#include <string>

#include "../career/TemporaryDirectory.h"
#include "MenuPrueba.h"
#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSystem.h"
#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "settings/AjustesJuego.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoJuego.h"

namespace {
const std::string kPanel = "CanvasMenu/MenuAjustesJuego/Panel/";

class MenuAjustesJuegoTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.Catalogo();
        ASSERT_TRUE(AjustesJuego::Abrir(dir.path().string()));
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        p.Cargar("EscenaMenuPrincipal");
        ASSERT_TRUE(p.Pulsar("CanvasMenu/GUIBarraSuperior/BotonAjustes"));
    }
    void TearDown() override {
        AjustesJuego::Cerrar();
        AjustesJuego::al_cambiar_paneles_descanso = nullptr;
        TextoJuego::EstablecerIdioma(0);
    }
    std::string Guardado(const std::string& clave) const {
        auto valores = engine::SettingsFile::Load(AjustesJuego::archivo()).values;
        return valores.contains(clave) ? valores.at(clave) : "";
    }
    std::string Texto(const std::string& ruta) {
        engine::GameObject* o = p.motor().Find(ruta);
        return o ? o->GetComponent<engine::Text>()->text : "(none)";
    }
    bool Visible(const std::string& ruta) {
        engine::GameObject* o = p.motor().Find(ruta);
        return o && o->activeInHierarchy();
    }

    TemporaryDirectory dir;
    MenuPrueba p;
};
}  // namespace

// Pressing the panel's buttons changes the live value, the value shown and the stored file at once;
// the break panels stay the career's own key, and Escape closes the panel.
TEST_F(MenuAjustesJuegoTest, CadaBotonCambiaElValorVivoElMostradoYElGuardado) {
    ASSERT_TRUE(Visible("CanvasMenu/MenuAjustesJuego"));
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonBajarVolumenMusica"));
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonBajarVolumenMusica"));
    EXPECT_EQ(Guardado("music_volume"), "80");
    EXPECT_FLOAT_EQ(p.motor().audio().levels.music, 0.8f);
    EXPECT_EQ(Texto(kPanel + "ValorVolumenMusica"), "80 %");
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(p.Pulsar(kPanel + "BotonSubirVelocidadInicial"));
    EXPECT_EQ(Guardado("race_speed"), "16") << "the last step holds";
    EXPECT_EQ(Texto(kPanel + "ValorVelocidadInicial"), "16\u00d7");
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonSubirTamanoVentana"));
    EXPECT_EQ(Guardado("window_width") + "x" + Guardado("window_height"), "1600x900");

    int reinstalados = 0;
    AjustesJuego::al_cambiar_paneles_descanso = [&reinstalados] { ++reinstalados; };
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonCambiarPanelesDescanso"));
    EXPECT_EQ(ClavesCarrera::AnunciosDesactivados.LeerEntero(), 1);
    EXPECT_EQ(reinstalados, 1);
    EXPECT_EQ(Texto(kPanel + "BotonCambiarPanelesDescanso/Texto"), TextoAjustesJuego::valor_no);
    EXPECT_EQ(Guardado("AnunciosDesactivados"), "") << "not in the settings file";

    ASSERT_TRUE(engine::KeyBindings::Trigger(p.motor(), "Escape"));
    EXPECT_FALSE(Visible("CanvasMenu/MenuAjustesJuego"));
}

// The language row is the language panel's choice: saved, the menu's labels turned over, and the
// language panel's own border moved to it.
TEST_F(MenuAjustesJuegoTest, ElIdiomaEsLaMismaEleccionQueLaDelPanelDeIdioma) {
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonSeleccionIdiomas_1"));
    EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 1);
    EXPECT_EQ(TextoJuego::boton_cerrar, "Close");
    EXPECT_EQ(Texto("CanvasMenu/GUIBarraSuperior/BotonAjustes/Texto"), "Settings");
    EXPECT_EQ(Texto(kPanel + "Titulo"), "Settings");
    EXPECT_EQ(Texto(kPanel + "BotonCerrarAjustes/Texto"), "Close");
    // The chosen language's label is dark on its yellow, the other light on dark.
    auto brillo = [&](const std::string& ruta) {
        const engine::Color c = p.motor().Find(ruta)->GetComponent<engine::Text>()->color;
        return c.r + c.g + c.b;
    };
    EXPECT_LT(brillo(kPanel + "BotonSeleccionIdiomas_1/Texto"), 0.6f);
    EXPECT_GT(brillo(kPanel + "BotonSeleccionIdiomas_0/Texto"), 2.4f);
    // The language panel is closed: its parts are reached through the canvas.
    auto* borde = p.motor().Find("CanvasMenu")->Find("GUIEscena/MenuOpcionesIdioma/Panel/BordeIdioma_1");
    ASSERT_NE(borde, nullptr);
    EXPECT_TRUE(borde->activeSelf());
}

// F11 flips the same setting as the panel's button: stored at once, and the open panel shows it.
TEST_F(MenuAjustesJuegoTest, F11CambiaElAjusteGuardadoYElPanelAbierto) {
    ASSERT_TRUE(engine::Display::toggleFullscreen) << "the settings answer F11";
    const int peticiones = engine::Display::requests();
    engine::Display::toggleFullscreen();
    EXPECT_EQ(Guardado("fullscreen"), "1");
    EXPECT_EQ(engine::Display::requests(), peticiones + 1);
    EXPECT_TRUE(engine::Display::wanted().fullscreen);
    p.Frames(1);
    EXPECT_EQ(Texto(kPanel + "BotonCambiarPantallaCompleta/Texto"),
              TextoAjustesJuego::valor_pantalla_completa);
    engine::Display::toggleFullscreen();
    EXPECT_EQ(Guardado("fullscreen"), "0");
    p.Frames(1);
    EXPECT_EQ(Texto(kPanel + "BotonCambiarPantallaCompleta/Texto"), TextoAjustesJuego::valor_ventana);
}
