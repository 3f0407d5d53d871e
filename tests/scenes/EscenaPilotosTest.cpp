#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "career/ResultadoPendiente.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/LogicaIconoAlertaExperienciaPiloto.h"

namespace {

const std::string kPrincipal = "CanvasMenu/GUIEscena/Panel/";
const std::string kDisponible = "CanvasMenu/MenuContratacion/PilotoDisponible/";
const std::string kAceptar = "CanvasMenu/PanelValidacion/Panel/BotonAceptar";

class EscenaPilotosTest : public ::testing::Test {
protected:
    void SetUp() override { p.Catalogo(); }
    void TearDown() override {
        LiquidacionCarrera::carrera_en_juego.reset();
        LiquidacionCarrera::ultima_liquidacion.reset();
    }
    std::string Texto(const std::string& ruta) { return p.automatizacion().TextAt(ruta); }
    bool Visible(const std::string& ruta) { return p.motor().Find(ruta) != nullptr; }
    // Opens the hiring menu and browses right to driver `indice`.
    void Buscar(int indice) {
        ASSERT_TRUE(p.Pulsar(kPrincipal + "AbrirMenuContratacion"));
        const std::string buscado = std::to_string(indice + 1) + "|9";
        for (int i = 0; i < 9 && Texto(kDisponible + "IndicadorIndicePiloto") != buscado; ++i)
            ASSERT_TRUE(p.Pulsar(kDisponible + "BotonDerechaPiloto"));
        ASSERT_EQ(Texto(kDisponible + "IndicadorIndicePiloto"), buscado);
    }
    // The driver's salary the next championship race settles.
    static int SueldoSiguienteCarrera() {
        DatosGenerales::SetCarreraActual(0, 0);
        DatosGenerales::posicion_player_ultima_carrera = 5;
        DatosGenerales::abandonar_carrera = false;
        LiquidacionCarrera::ultima_liquidacion.reset();
        ResultadoPendiente::Guardar(0, 0);
        engine::Random azar(1);
        return LiquidacionCarrera::Liquidar(azar).gastos_piloto;
    }
    MenuPrueba p;
};

TEST_F(EscenaPilotosTest, BrowsingWrapsBothWaysAndTheHiredDriverHasNoReplaceButton) {
    DatosPilotos::SetPilotoContratado(2);
    p.Cargar("EscenaPilotos");
    ASSERT_TRUE(p.Pulsar(kPrincipal + "AbrirMenuContratacion"));
    EXPECT_FALSE(Visible(kPrincipal)) << "the hiring menu replaces the main screen";
    EXPECT_FALSE(Visible("CanvasMenu/GUIBarraSuperior"));
    EXPECT_EQ(Texto(kDisponible + "IndicadorIndicePiloto"), "1|9");
    ASSERT_TRUE(p.Pulsar(kDisponible + "BotonIzquierdaPiloto"));
    EXPECT_EQ(Texto(kDisponible + "IndicadorIndicePiloto"), "9|9");
    EXPECT_EQ(Texto(kDisponible + "Nombre"), DatosPilotos::array_nombres_pilotos_player[8]);
    ASSERT_TRUE(p.Pulsar(kDisponible + "BotonDerechaPiloto"));
    EXPECT_EQ(Texto(kDisponible + "IndicadorIndicePiloto"), "1|9");
    EXPECT_TRUE(Visible(kDisponible + "AbrirPanelValidacion"));
    ASSERT_TRUE(p.Pulsar(kDisponible + "BotonDerechaPiloto"));
    ASSERT_TRUE(p.Pulsar(kDisponible + "BotonDerechaPiloto"));
    EXPECT_FALSE(Visible(kDisponible + "AbrirPanelValidacion")) << "driver 2 is the one hired";
    ASSERT_TRUE(p.Pulsar("CanvasMenu/MenuContratacion/CerrarMenuContratacion"));
    EXPECT_TRUE(Visible(kPrincipal));
}

// The list opens on the first driver who can be hired: with the first one under contract, the second.
TEST_F(EscenaPilotosTest, TheHiringListOpensOnTheFirstCandidateNotTheHiredDriver) {
    for (auto [contratado, primero] : {std::pair{0, "2|9"}, std::pair{5, "1|9"}}) {
        DatosPilotos::SetPilotoContratado(contratado);
        p.Cargar("EscenaPilotos");
        ASSERT_TRUE(p.Pulsar(kPrincipal + "AbrirMenuContratacion"));
        EXPECT_EQ(Texto(kDisponible + "IndicadorIndicePiloto"), primero) << contratado;
        EXPECT_TRUE(Visible(kDisponible + "AbrirPanelValidacion")) << contratado;
    }
}

// Exactly the price hires (money, flags and name together) and the salary changes from the next
// race on; one unit short the confirmation never opens and nothing changes.
TEST_F(EscenaPilotosTest, AHireNeedsThePriceAndTheNewSalaryIsPaidFromTheNextRace) {
    DatosPilotos::SetValorHabilidadPilotos(1, 4, 10);
    const int precio = DatosPilotos::GetCosteContratacionPiloto(4);
    ASSERT_EQ(precio, 9900 + 200 * 10);
    for (int corto : {1, 0}) {
        DatosGenerales::SetDinero(precio - corto);
        p.Cargar("EscenaPilotos");
        Buscar(4);
        EXPECT_EQ(Texto(kDisponible + "ValorCosteContratacion"), "11,900");
        ASSERT_TRUE(p.Pulsar(kDisponible + "AbrirPanelValidacion"));
        if (corto) {
            EXPECT_FALSE(Visible(kAceptar)) << "not enough money: no confirmation";
            EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);
            EXPECT_EQ(DatosGenerales::GetDinero(), precio - 1);
            EXPECT_EQ(SueldoSiguienteCarrera(), DatosPilotos::array_sueldo_base_pilotos[0]);
            continue;
        }
        ASSERT_TRUE(p.Pulsar(kAceptar));
        EXPECT_EQ(DatosGenerales::GetDinero(), 0);
        EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 4);
        EXPECT_EQ(DatosPilotos::nombre_player_actual, DatosPilotos::array_nombres_pilotos_player[4]);
        EXPECT_EQ(Texto(kPrincipal + "PilotoActual/Nombre"), DatosPilotos::array_nombres_pilotos_player[4]);
        EXPECT_EQ(Texto(kPrincipal + "PilotoActual/ValorHabilidad_1"), "10")
            << "skills stay with their driver";
        EXPECT_EQ(SueldoSiguienteCarrera(), 5000 + 12 * 10);
    }
}

TEST_F(EscenaPilotosTest, ExperienceBuysSkillsUpToTheMaximum) {
    DatosPilotos::SetExperienciaDisponiblePiloto(0, 1);
    DatosPilotos::SetValorHabilidadPilotos(3, 0, 100);
    p.Cargar("EscenaPilotos");
    const std::string columna = kPrincipal + "PilotoActual/";
    EXPECT_EQ(Texto(kPrincipal + "Experiencia/ExperienciaDisponible"), "+1\nEXP");
    EXPECT_TRUE(Visible(kPrincipal + "Experiencia/FlechasUpgrade"));
    EXPECT_FALSE(Visible(columna + "AplicarMejoraHabilidad_3")) << "skill 3 is at its maximum";
    EXPECT_TRUE(Visible(columna + "NivelMaximo_3"));
    ASSERT_TRUE(p.Pulsar(columna + "AplicarMejoraHabilidad_0"));
    EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 0), 1);
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 0);
    EXPECT_EQ(Texto(columna + "ValorHabilidad_0"), "1");
    EXPECT_EQ(Texto(kPrincipal + "Experiencia/ExperienciaDisponible"), "+0\nEXP");
    EXPECT_FALSE(Visible(kPrincipal + "Experiencia/FlechasUpgrade"));
    ASSERT_TRUE(p.Pulsar(columna + "AplicarMejoraHabilidad_0"));
    EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 0), 1) << "no experience left";

    for (int k = 0; k < 4; ++k) DatosPilotos::SetValorHabilidadPilotos(k, 0, 100);
    DatosPilotos::SetExperienciaDisponiblePiloto(0, 5);
    p.Cargar("EscenaPilotos");
    EXPECT_EQ(Texto(kPrincipal + "Experiencia/ExperienciaDisponible"), "MAX\nEXP");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(p.Pulsar(columna + "AplicarMejoraHabilidad_" + std::to_string(k)));
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 5);
}

// The badge on the main menu's drivers button: hidden as the menu opens, then shown after 1.5 s
// exactly while the hired driver has experience to spend.
TEST_F(EscenaPilotosTest, TheExperienceBadgeShowsAfterAMomentOnlyWithExperienceToSpend) {
    DatosGenerales::SetIdiomaEstablecido();
    DatosGenerales::SetConsejosMostrados(1);
    DatosGenerales::panel_modo_juego_mostrado_inicio = true;
    const std::string icono =
        "CanvasMenu/GUIEscena/MenuPrincipal/PanelEscenas/BotonEscenaPilotos/IconoAlertaExperienciaPiloto";
    for (int experiencia : {0, 3}) {
        DatosPilotos::SetPilotoContratado(6);
        DatosPilotos::SetExperienciaDisponiblePiloto(6, experiencia);
        DatosPilotos::SetExperienciaDisponiblePiloto(0, 9);  // another driver's experience does not count
        p.Cargar("EscenaMenuPrincipal");
        EXPECT_FALSE(Visible(icono));
        p.Segundos(1.4f);
        EXPECT_FALSE(Visible(icono));
        p.Segundos(0.2f);
        EXPECT_EQ(Visible(icono), experiencia > 0) << experiencia;
        EXPECT_EQ(LogicaIconoAlertaExperienciaPiloto::HayExperienciaDisponible(), experiencia > 0);
    }
}

}  // namespace
