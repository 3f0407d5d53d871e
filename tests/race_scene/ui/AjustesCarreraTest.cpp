#include <gtest/gtest.h>

#include <map>
#include <string>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/KeyBindings.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "race_scene/EscenaCarreraPrueba.h"
#include "race_ui/VelocidadCarrera.h"
#include "settings/AjustesJuego.h"
#include "texts/TextoJuego.h"

namespace {
const std::string kAjustes = "Menus/MenuAjustesJuego";

class AjustesCarreraTest : public ::testing::Test {
protected:
    void TearDown() override {
        AjustesJuego::Cerrar();
        TextoJuego::EstablecerIdioma(0);
        DatosGenerales::SetIdiomaSeleccionadoGuardado(0);
    }
};

// Every label of the race screen, shown or not, by its path.
std::map<std::string, std::string> Textos(EscenaCarreraPrueba& c) {
    std::map<std::string, std::string> textos;
    for (engine::Text* t : c.motor().FindAny("CanvasCarrera")->GetComponentsInChildren<engine::Text>(true))
        textos[t->gameObject().path()] = t->text;
    return textos;
}

// A race started in `idioma`, paused, its settings opened and English chosen there.
std::map<std::string, std::string> TextosTrasElegirIngles(int idioma) {
    EscenaCarreraPrueba c(7, EscenaCarreraPrueba::Paneles::dejar);
    c.Cargar(false, 2, idioma);
    c.SinRecordatorioInicio();
    c.Frames(2);
    EXPECT_TRUE(c.Pulsar("HUD/BotonPausa"));
    EXPECT_TRUE(c.Pulsar("Menus/MenuPausa/BotonAjustes"));
    EXPECT_TRUE(c.Pulsar(kAjustes + "/Panel/BotonSeleccionIdiomas_1"));
    return Textos(c);
}
}  // namespace

// The default race speed of the settings is the speed every new race starts at, shown and running.
TEST_F(AjustesCarreraTest, LaVelocidadPredeterminadaEsLaDeCadaCarreraNueva) {
    AjustesJuego::SetVelocidadCarrera(8);
    for (int carrera = 0; carrera < 2; ++carrera) {
        EscenaCarreraPrueba c;
        c.Cargar();
        c.SinRecordatorioInicio();
        c.Frames(2);
        EXPECT_EQ(c.motor().FindComponent<VelocidadCarrera>()->velocidad, 8);
        EXPECT_EQ(c.Texto("HUD/BotonVelocidadCarrera/Texto"), "8\u00d7");
        EXPECT_EQ(engine::Time::timeScale(), 8.0f);
    }
}

// The pause menu's settings button puts the panel in its place; a language chosen there turns the
// race's labels over at once, and Escape closes the panel back to the pause menu.
TEST_F(AjustesCarreraTest, ElMenuDePausaAbreLosAjustesYVuelveAlCerrarlos) {
    EscenaCarreraPrueba c(7, EscenaCarreraPrueba::Paneles::dejar);
    c.Cargar();
    c.SinRecordatorioInicio();
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonAjustes"));
    EXPECT_TRUE(c.Visible(kAjustes));
    EXPECT_FALSE(c.Visible("Menus/MenuPausa"));
    ASSERT_TRUE(c.Pulsar(kAjustes + "/Panel/BotonSeleccionIdiomas_1"));
    EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 1);
    EXPECT_EQ(c.Texto("Menus/MenuPausa/BotonContinuar/Texto"), "Continue");
    EXPECT_EQ(c.Texto("Menus/MenuPausa/BotonAjustes/Texto"), "Settings");
    EXPECT_EQ(c.Texto(kAjustes + "/Panel/Titulo"), "Settings");
    ASSERT_TRUE(engine::KeyBindings::Trigger(c.motor(), "Escape"));
    EXPECT_FALSE(c.Visible(kAjustes));
    EXPECT_TRUE(c.Visible("Menus/MenuPausa"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still paused";
}

// English chosen in the race's settings gives every label of the race, in the panels not yet opened
// too, the text it has in a race started in English.
TEST_F(AjustesCarreraTest, ElIdiomaElegidoEnCarreraLlegaATodasLasEtiquetas) {
    const auto en_ingles = TextosTrasElegirIngles(1);
    const auto cambiados = TextosTrasElegirIngles(0);
    ASSERT_EQ(en_ingles.size(), cambiados.size());
    std::string distintos;
    for (const auto& [ruta, texto] : en_ingles)
        // A race message already on the screen keeps the words it was given.
        if (cambiados.at(ruta) != texto && !ruta.starts_with("CanvasCarrera/MensajesCarrera/"))
            distintos += ruta + ": \"" + cambiados.at(ruta) + "\"\n";
    EXPECT_EQ(distintos, "");
}
