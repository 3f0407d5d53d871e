#include <gtest/gtest.h>

#include <string>

#include "ComponenteDe.h"
#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/HUDDinero.h"
#include "scenes/LogicaEscenaDesarrolloEquipo.h"

namespace {

const std::string kPanel = "CanvasMenu/GUIEscena/Panel/";

class EscenaDesarrolloEquipoTest : public ::testing::Test {
protected:
    void SetUp() override { p.Catalogo(); }
    void Abrir() { p.Cargar("EscenaDesarrolloEquipo"); }
    LogicaEscenaDesarrolloEquipo& Logica() {
        return ComponenteDe<LogicaEscenaDesarrolloEquipo>(p.motor(), "CanvasMenu/GUIEscena/Panel");
    }
    MenuPrueba p;
};

TEST_F(EscenaDesarrolloEquipoTest, AFreshCareerStartsAtLevelZeroAndTheTrainingAreasShortenThePitStop) {
    Abrir();
    EXPECT_EQ(Logica().GetNivelDesarrolloEquipo(), 0.0f);
    EXPECT_FLOAT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 8.0f);
    DatosGenerales::SetDinero(40000);
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonMejorarFormacionIngenieros"));
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonMejorarFormacionMecanicos"));
    EXPECT_EQ(DatosGenerales::GetDinero(), 0);
    EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 2);
    EXPECT_NEAR(DatosGenerales::GetTiempoParadaBoxes(), 7.8f, 1e-5f);
    EXPECT_NE(p.automatizacion().TextAt(kPanel + "PanelParadaBoxes/Valor").find("7.8 seg"), std::string::npos)
        << p.automatizacion().TextAt(kPanel + "PanelParadaBoxes/Valor");
    EXPECT_EQ(Logica().array_hud_desarrollo_formacion_mecanicos[0]->color, Logica().color_mejorado);
    EXPECT_EQ(Logica().array_hud_desarrollo_formacion_mecanicos[1]->color, Logica().color_no_mejorado);
}

// The price exactly buys a level, one unit short buys nothing, and a full area takes no money.
// One engine at a time: each case runs a game of its own, outside the fixture.
TEST(EscenaDesarrolloEquipo, APurchaseNeedsThePriceAndAFreeLevelAndWritesNothingElse) {
    struct Caso {
        int dinero;
        int niveles_comprados;
        int dinero_despues;
        int nivel_despues;
    };
    const int precio = DatosGenerales::coste_mejora_equipo;
    for (Caso c : {Caso{precio, 0, 0, 1}, Caso{precio - 1, 0, precio - 1, 0}, Caso{precio, 15, 0, 16},
                   Caso{5 * precio, 16, 5 * precio, 16}, Caso{-precio, 3, -precio, 3}}) {
        MenuPrueba q;
        q.Catalogo();
        for (int i = 0; i < c.niveles_comprados; ++i)
            DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(i);
        DatosGenerales::SetDinero(c.dinero);
        q.Cargar("EscenaDesarrolloEquipo");
        ASSERT_TRUE(q.Pulsar(kPanel + "BotonMejorarIngenieria"));
        auto& logica = ComponenteDe<LogicaEscenaDesarrolloEquipo>(q.motor(), "CanvasMenu/GUIEscena/Panel");
        EXPECT_EQ(DatosGenerales::GetDinero(), c.dinero_despues)
            << c.dinero << " with " << c.niveles_comprados;
        EXPECT_EQ(logica.GetNivelIngenieria(), c.nivel_despues)
            << c.dinero << " with " << c.niveles_comprados;
        EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), c.nivel_despues);
        EXPECT_FALSE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(16)) << "no 17th level";
        auto* hud = q.motor().Find("CanvasMenu/GUIBarraSuperior/HUDDinero")->GetComponent<HUDDinero>();
        EXPECT_EQ(hud->animando(), c.dinero_despues != c.dinero) << "the counter moves only when paid";
    }
}

TEST_F(EscenaDesarrolloEquipoTest, TheWholeHeadquartersGivesTheTopLevelAndTheShortestStop) {
    for (int i = 0; i < 16; ++i) {
        DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(i);
        DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(i);
        DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(i);
        DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(i);
    }
    Abrir();
    EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 64);
    EXPECT_NEAR(DatosGenerales::GetTiempoParadaBoxes(), 4.8f, 1e-5f);
    EXPECT_NE(p.automatizacion().TextAt(kPanel + "PanelRendimiento/Valor").find("6.4%"), std::string::npos);
}

// A full area's button shows it bought out instead of a price; the others keep theirs, and the
// label follows the purchase of an area's last level.
TEST_F(EscenaDesarrolloEquipoTest, AFullAreaShowsBoughtOutInsteadOfAPrice) {
    for (int i = 0; i < 16; ++i) DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(i);
    for (int i = 0; i < 15; ++i) DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(i);
    DatosGenerales::SetDinero(DatosGenerales::coste_mejora_equipo);
    Abrir();
    auto etiqueta = [this](const std::string& boton) {
        return p.automatizacion().TextAt(kPanel + boton + "/Texto");
    };
    EXPECT_EQ(etiqueta("BotonMejorarAerodinamica"), "MAX");
    EXPECT_EQ(etiqueta("BotonMejorarIngenieria"), "20,000");
    EXPECT_EQ(etiqueta("BotonMejorarFormacionMecanicos"), "20,000");
    ASSERT_TRUE(p.Pulsar(kPanel + "BotonMejorarFormacionMecanicos"));
    EXPECT_EQ(etiqueta("BotonMejorarFormacionMecanicos"), "MAX");
    EXPECT_EQ(DatosGenerales::GetDinero(), 0);
}

}  // namespace
