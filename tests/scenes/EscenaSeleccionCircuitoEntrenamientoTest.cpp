#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/TextureLibrary.h"
#include "scenes/DibujosContornosCircuitos.h"
#include "texts/TextoJuego.h"

namespace {

const std::string kPanel = "CanvasMenu/GUIEscena/PanelCircuitos_";

class SeleccionCircuito : public ::testing::Test {
protected:
    void SetUp() override {
        p.Catalogo();
        p.Escena("EscenaPreviaPartida", [](engine::Engine& e) { e.CreateObject("Previa"); });
        p.Escena("EscenaMenuPrincipal", [](engine::Engine& e) { e.CreateObject("Menu"); });
    }
    bool PanelVisible(int k) { return p.motor().FindAny(kPanel + std::to_string(k))->activeInHierarchy(); }
    MenuPrueba p;
};

TEST_F(SeleccionCircuito, TheCarsCalendarAndTheChoiceLeadsToThePreRace) {
    DatosCoches::SetCocheSeleccionado(2);
    p.Cargar("EscenaSeleccionCircuitoEntrenamiento");
    EXPECT_FALSE(PanelVisible(0));
    EXPECT_TRUE(PanelVisible(1));
    engine::GameObject* boton = p.motor().FindAny(kPanel + "1/BotonCircuitoSeleccionado_6");
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->Find("Contorno")->GetComponent<engine::Image>()->sprite,
              DibujosContornosCircuitos::Ruta(30));
    EXPECT_EQ(boton->Find("Nombre")->GetComponent<engine::Text>()->text,
              "7. " + DatosGenerales::array_nombres_circuitos_F1_2022[6]);
    EXPECT_TRUE(p.PulsarYEsperar(kPanel + "1/BotonCircuitoSeleccionado_6"));
    EXPECT_EQ(p.escena(), "EscenaPreviaPartida");
    EXPECT_EQ(DatosGenerales::indice_circuito_entrenamiento, 6);
    EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), "EscenaJuego_30");
}

TEST_F(SeleccionCircuito, ClassicCalendarAndTheWayBack) {
    DatosCoches::SetCocheSeleccionado(1);
    p.Cargar("EscenaSeleccionCircuitoEntrenamiento");
    EXPECT_TRUE(PanelVisible(0));
    EXPECT_FALSE(PanelVisible(1));
    EXPECT_EQ(
        p.motor().FindAny("CanvasMenu/GUIBarraSuperior/TituloEscena")->GetComponent<engine::Text>()->text,
        TextoJuego::boton_entrenamiento);
    EXPECT_TRUE(p.PulsarYEsperar("CanvasMenu/GUIEscena/Panel/BotonMenuPrincipal"));
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
}

TEST(DibujosContornosCircuitos, OutlinesComeFromTheCircuitFiles) {
    DibujosContornosCircuitos::Registrar();
    const engine::Texture* australia = engine::TextureLibrary::Load(DibujosContornosCircuitos::Ruta(0));
    const engine::Texture* belgica = engine::TextureLibrary::Load(DibujosContornosCircuitos::Ruta(1));
    ASSERT_NE(australia, nullptr);
    ASSERT_NE(belgica, nullptr);
    EXPECT_EQ(australia->width, DibujosContornosCircuitos::kAncho);
    EXPECT_NE(australia->rgba, belgica->rgba);
    EXPECT_NE(australia->rgba, DibujosContornosCircuitos::SinCircuito().rgba);
    int trazo = 0;
    for (std::size_t i = 3; i < australia->rgba.size(); i += 4) trazo += australia->rgba[i] > 0;
    EXPECT_GT(trazo, 500) << "a drawn line, not an empty picture";
}

}  // namespace
