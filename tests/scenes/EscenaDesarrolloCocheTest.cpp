#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "../career/TemporaryDirectory.h"
#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/MaterialLibrary.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "scenes/LogicaIconoAlertaMantenimiento.h"
#include "scenes/MenuMantenimiento.h"

namespace {

const std::string kGui = "CanvasMenu/GUIEscena/";
const std::string kGaraje = kGui + "MenuPrincipal/PanelGaraje/";
const std::string kMejoras = kGui + "MenuMejoras/Panel/";
const std::string kMantenimiento = kGui + "MenuMantenimiento/Panel/";

std::string Comprar(int i) {
    return kMejoras + "PanelCentral_" + std::to_string(i) + "/BotonComprarMejora_" + std::to_string(i);
}

class Garaje : public ::testing::Test {
protected:
    void SetUp() override { p.Catalogo(); }
    void Abrir() {
        p.Cargar("EscenaDesarrolloCoche");
        p.Frames(2);
    }
    std::string Texto(const std::string& ruta) {
        engine::GameObject* o = p.motor().FindAny(ruta);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + ruta + ">";
    }
    bool Visible(const std::string& ruta) {
        engine::GameObject* o = p.motor().FindAny(ruta);
        return o && o->activeInHierarchy();
    }
    void PonerMejoras(int coche, int total) {
        for (int m = 0; m < DatosCoches::numero_categorias_mejora && total > 0; ++m) {
            int n = std::min(total, 12);
            DatosCoches::SetNivelMejoraCoche(coche, m, n);
            DatosCoches::SetMejorasDesbloqueadas(coche, m, n);
            total -= n;
        }
    }
    MenuPrueba p;
};

// The price of the next level against the money: exactly enough buys it and leaves nothing, one
// unit short changes nothing at all; the last level shows "MAX" and sells nothing more.
TEST_F(Garaje, AnUpgradeIsBoughtWholeOrNotAtAll) {
    struct Caso {
        int categoria, nivel, dinero;
        bool compra;
    };
    const Caso casos[] = {{1, 0, 1000, true},
                          {1, 0, 999, false},
                          {5, 11, 100000, true},
                          {5, 11, 99999, false},
                          {7, 4, 10000, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria * 100 + c.nivel);
        DatosCoches::SetNivelMejoraCoche(0, c.categoria, c.nivel);
        DatosCoches::SetMejorasDesbloqueadas(0, c.categoria, c.nivel);
        DatosGenerales::SetDinero(c.dinero);
        Abrir();
        ASSERT_TRUE(p.Pulsar(kGaraje + "BotonUpgrade"));
        ASSERT_TRUE(p.Pulsar(kMejoras + "BotonActivarPanelCentral_" + std::to_string(c.categoria)));
        ASSERT_TRUE(p.Pulsar(Comprar(c.categoria)));
        p.Frames(1);
        int nivel = c.compra ? c.nivel + 1 : c.nivel;
        EXPECT_EQ(DatosGenerales::GetDinero(), c.compra ? 0 : c.dinero);
        EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(0, c.categoria), nivel);
        EXPECT_EQ(DatosCoches::GetMejorasDesbloqueadas(0, c.categoria), nivel);
        std::string boton = kMejoras + "BotonActivarPanelCentral_" + std::to_string(c.categoria) + "/Nivel";
        EXPECT_EQ(Texto(boton), std::to_string(nivel) + "/12");
        EXPECT_EQ(Texto(kGaraje + "BotonUpgrade/Total"), std::to_string(nivel) + "/96");
        EXPECT_EQ(Texto(kMejoras + "NivelMejoraPanelCentral"), std::to_string(nivel));
        if (nivel == 12) {
            EXPECT_EQ(Texto(Comprar(c.categoria) + "/Texto"), "MAX");
            DatosGenerales::SetDinero(1000000);
            p.Pulsar(Comprar(c.categoria));
            EXPECT_EQ(DatosGenerales::GetDinero(), 1000000) << "a full category sells nothing";
            EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(0, c.categoria), 12);
        }
        DatosCoches::SetNivelMejoraCoche(0, c.categoria, 0);
        DatosCoches::SetMejorasDesbloqueadas(0, c.categoria, 0);
    }
}

TEST_F(Garaje, APurchaseRegrowsTheStatusBarsWithTheNewFigures) {
    DatosCoches::SetNivelMejoraCoche(0, 0, 3);
    DatosCoches::SetMejorasDesbloqueadas(0, 0, 3);
    DatosCoches::SetNivelMejoraCoche(0, 1, 2);
    DatosCoches::SetMejorasDesbloqueadas(0, 1, 2);
    Abrir();
    p.Pulsar(kGaraje + "BotonUpgrade");
    p.Frames(60);
    engine::GameObject* barra = p.motor().FindAny(kMejoras + "BarrasEstadoCoche/BarraMejora_1");
    ASSERT_NE(barra, nullptr);
    float antes = barra->GetComponent<engine::RectTransform>()->sizeDelta.x;
    EXPECT_GT(antes, 0.0f);
    p.Pulsar(kMejoras + "BotonActivarPanelCentral_1");
    p.Pulsar(Comprar(1));
    EXPECT_EQ(barra->GetComponent<engine::RectTransform>()->sizeDelta.x, 0.0f) << "collapsed to regrow";
    EXPECT_EQ(Texto(kMejoras + "BarrasEstadoCoche/Cifra_1"), "2.2 seg") << "engine 3 and aerodynamics 3";
    p.Frames(120);
    EXPECT_GT(barra->GetComponent<engine::RectTransform>()->sizeDelta.x, antes);
}

// A repair is charged whatever the balance, one step at a time up to 10, at the car's price.
TEST_F(Garaje, RepairsStepByStepAndMayTakeTheMoneyBelowZero) {
    PonerMejoras(0, 60);
    DatosGenerales::SetDinero(0);
    DatosCoches::SetEstadoMantenimiento(3, 7, 0);
    Abrir();
    ASSERT_TRUE(Visible(kMantenimiento)) << "a worn car opens on its repairs";
    EXPECT_FALSE(Visible("CanvasMenu/GUIBarraSuperior"));
    EXPECT_EQ(Texto(kMantenimiento + "BotonRealizarReparacion_3/Coste"), "3,000");
    EXPECT_EQ(Texto(kMantenimiento + "ValorRendimiento"), "-0.50 %");
    EXPECT_TRUE(p.motor().FindAny(kGaraje + "BotonMantenimiento/IconoAlertaMantenimiento")->activeSelf());
    ASSERT_TRUE(p.Pulsar(kMantenimiento + "BotonRealizarReparacion_3"));
    EXPECT_EQ(DatosGenerales::GetDinero(), -3000);
    EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 8);
    EXPECT_EQ(Texto(kMantenimiento + "DineroMenuMantenimiento"), "-3,000");
    EXPECT_FALSE(p.motor().FindAny(kGaraje + "BotonMantenimiento/IconoAlertaMantenimiento")->activeSelf())
        << "nothing at 7 or below any more";
    p.Pulsar(kMantenimiento + "BotonRealizarReparacion_3");
    p.Pulsar(kMantenimiento + "BotonRealizarReparacion_3");
    p.Pulsar(kMantenimiento + "BotonRealizarReparacion_3");
    EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 10);
    EXPECT_EQ(DatosGenerales::GetDinero(), -9000) << "the press at 10 charges nothing";
    EXPECT_EQ(Texto(kMantenimiento + "ValorRendimiento"), "OK");
}

// An item at full state has nothing to repair: its button is inert, and comes alive once worn.
TEST_F(Garaje, TheRepairButtonOfAnItemAtFullStateIsInert) {
    for (int i = 0; i < MenuMantenimiento::kElementos; ++i) DatosCoches::SetEstadoMantenimiento(i, 10, 0);
    DatosCoches::SetEstadoMantenimiento(2, 9, 0);
    DatosGenerales::SetDinero(50000);
    Abrir();
    ASSERT_TRUE(p.Pulsar(kGaraje + "BotonMantenimiento"));
    ASSERT_TRUE(Visible(kMantenimiento));
    auto boton = [&](int i) {
        return p.motor().FindAny(kMantenimiento + "BotonRealizarReparacion_" + std::to_string(i));
    };
    EXPECT_FALSE(p.Pulsar(kMantenimiento + "BotonRealizarReparacion_0"));
    EXPECT_EQ(DatosGenerales::GetDinero(), 50000);
    EXPECT_TRUE(boton(2)->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(p.Pulsar(kMantenimiento + "BotonRealizarReparacion_2"));
    EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(2, 0), 10);
    EXPECT_FALSE(boton(2)->GetComponent<engine::Button>()->interactable) << "repaired to full";
    EXPECT_FALSE(p.Pulsar(kMantenimiento + "BotonRealizarReparacion_2"));
}

TEST(MenuMantenimiento, ThePerformanceLossReadsTwiceTheReduction) {
    EXPECT_EQ(MenuMantenimiento::TextoRendimiento(0.0f), "OK");
    EXPECT_EQ(MenuMantenimiento::TextoRendimiento(1.0f * 0.083333336f), "-0.17 %");
    EXPECT_EQ(MenuMantenimiento::TextoRendimiento(60.0f * 0.083333336f), "-10.00 %");
}

// The badge on the main menu's car button: hidden for the first 1.5 s, then shown exactly while
// an item of the selected car is at 7 or less.
TEST_F(Garaje, TheMaintenanceAlertFollowsTheSelectedCar) {
    const std::string icono =
        "CanvasMenu/GUIEscena/MenuPrincipal/PanelEscenas/BotonEscenaCoche/"
        "IconoAlertaMantenimiento";
    struct Caso {
        int coche, elemento, estado;
        bool aviso;
    };
    const Caso casos[] = {{0, 0, 8, false}, {0, 5, 7, true}, {1, 2, 0, true}, {2, 4, 10, false}};
    // Straight to the hub: no language panel, no tip.
    DatosGenerales::SetIdiomaEstablecido();
    DatosGenerales::SetConsejosMostrados(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coche * 100 + c.elemento * 10 + c.estado);
        for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, 10, c.coche);
        DatosCoches::SetEstadoMantenimiento(c.elemento, c.estado, c.coche);
        DatosCoches::SetCocheSeleccionado(c.coche);
        EXPECT_EQ(LogicaIconoAlertaMantenimiento::NecesitaMantenimiento(c.coche), c.aviso);
        p.Cargar("EscenaMenuPrincipal");
        p.Segundos(1.0f);
        ASSERT_NE(p.motor().FindAny(icono), nullptr);
        EXPECT_FALSE(p.motor().FindAny(icono)->activeSelf());
        p.Segundos(0.7f);
        EXPECT_EQ(p.motor().FindAny(icono)->activeSelf(), c.aviso);
    }
}

TEST_F(Garaje, TheColourWrapsBothWaysAndIsStoredPerCar) {
    DatosCoches::SetCocheSeleccionado(1);
    DatosCoches::SetTexturaCarroceriaSeleccionado(0, 1);
    DatosCoches::SetTexturaCarroceriaSeleccionado(5, 0);
    Abrir();
    auto material = engine::MaterialLibrary::Get(ColoresCarroceriaCoches::RutaMaterialPlayer(1));
    p.Pulsar(kGui + "MenuPrincipal/BotonCambioColorIzquierda");
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(1), 7);
    EXPECT_EQ(material->mainTexture, ColoresCarroceriaCoches::RutaTextura(1, 7));
    p.Pulsar(kGui + "MenuPrincipal/BotonCambioColorDerecha");
    p.Pulsar(kGui + "MenuPrincipal/BotonCambioColorDerecha");
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(1), 1);
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(0), 5) << "the other car keeps its own";
}

TEST_F(Garaje, TheMainMenuButtonLeavesThroughTheBreak) {
    Abrir();
    DatosGenerales::venimos_de_configuracion_coche = false;
    ASSERT_TRUE(p.PulsarYEsperar(kGaraje + "BotonMenuPrincipal"));
    EXPECT_EQ(p.escena(), "EscenaIntermediaIntersticial");
    EXPECT_TRUE(DatosGenerales::venimos_de_configuracion_coche);
    p.Segundos(2.5f);
    EXPECT_EQ(p.escena(), "EscenaMenuPrincipal");
}

// The game driven from outside: a script buys, repairs, recolours and sets up the car, and the
// career tool reads what was stored.
TEST(EscenaDesarrolloCocheHerramientas, AScriptedVisitLandsInTheStore) {
    TemporaryDirectory dir;
    const std::string bin = PADDOCK_BIN_DIR;
    const std::string datos = " --data-dir " + dir.path().string();
    auto ejecutar = [](const std::string& orden) {
        std::string salida;
        FILE* p = popen((orden + " 2>/dev/null").c_str(), "r");
        if (!p) return salida;
        char bloque[1024];
        while (std::size_t n = std::fread(bloque, 1, sizeof bloque, p)) salida.append(bloque, n);
        pclose(p);
        return salida;
    };
    ejecutar(bin + "/paddock-career set Mantenimiento_2Coche0 5 --int" + datos);
    const std::string guion = (dir.path() / "guion.txt").string();
    std::ofstream(guion) << "frame 5 press " << kMantenimiento << "BotonRealizarReparacion_2\n"
                         << "frame 6 press " << kMantenimiento << "BotonCerrarPaneles\n"
                         << "frame 7 press " << kGaraje << "BotonUpgrade\n"
                         << "frame 8 press " << kMejoras << "BotonActivarPanelCentral_1\n"
                         << "frame 9 press " << Comprar(1) << "\n"
                         << "frame 10 press " << kMejoras << "BotonCerrarPaneles\n"
                         << "frame 11 press " << kGui << "MenuPrincipal/BotonCambioColorDerecha\n"
                         << "frame 12 press " << kGaraje << "BotonConfiguracionCoche\n"
                         << "frame 13 press " << kGui << "MenuAjustesCoche/Panel/BotonPanel_3\n"
                         << "frame 14 press " << kGui << "MenuAjustesCoche/Panel/PanelAjustes_3/BotonSet_0\n";
    ejecutar(bin + "/paddock --headless --quiet --scene EscenaDesarrolloCoche --frames 30 --script " + guion +
             datos);
    auto valor = [&](const std::string& clave) {
        return ejecutar(bin + "/paddock-career get " + clave + datos);
    };
    EXPECT_EQ(valor("Money"), "46500\n") << "50,000 less a repair of 2,500 and the first engine level";
    EXPECT_EQ(valor("Mantenimiento_2Coche0"), "6\n");
    EXPECT_EQ(valor("NivelMejora1Coche0"), "1\n");
    EXPECT_EQ(valor("MejorasMotorDesbloqueadaCoche0"), "1\n");
    EXPECT_EQ(valor("TexturaCarroceriaPlayerCoche0"), "1\n");
    EXPECT_EQ(valor("AjustesAerodinamicaCoche0"), "0\n");
    EXPECT_EQ(valor("AjustesMotorCoche0"), "") << "the other areas are never written";
}

}  // namespace
