/*
 * Checks the finance panel's projected income, costs and balance. Tests first write sponsors,
 * driver and team expenses into the static career classes, then open the panel through the
 * fixture, which makes it work its figures out again, and read back its texts and sums. The
 * projection is compared with the race settlement and also with fixed amounts, so an error shared
 * by panel and settlement would still show.
 */
#include "scenes/MenuFinanzas.h"

#include <gtest/gtest.h>

#include "PanelesMenuPrueba.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "platform/Text.h"
#include "scenes/FormatoDinero.h"
#include "scenes/LiquidacionCarrera.h"
#include "texts/TextoJuego.h"

namespace {

class Finanzas : public PanelesMenuPrueba {
protected:
    // Builds the panel on the first call and keeps it; later calls reuse the same one. Switching
    // it off and on again is what makes it recompute, so career data must be set before this call
    // to appear in the figures.
    MenuFinanzas* Abrir() {
        if (!menu_) menu_ = MenuFinanzas::Construir(lienzo_);
        menu_->gameObject().SetActive(false);
        menu_->gameObject().SetActive(true);
        return menu_;
    }
    MenuFinanzas* menu_ = nullptr;
};

TEST_F(Finanzas, NoSponsorsAndNoRaceYet) {
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, -1);  // a new career starts with one
    Abrir();
    const int sueldo = DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
    EXPECT_EQ(menu_->guitext_valor_prima_por_etapa->text, "0");
    EXPECT_EQ(menu_->guitext_valor_prima_por_objetivos->text, "0");
    EXPECT_EQ(menu_->guitext_valor_ingresos_por_posicion->text,
              "30,000 [1st Pos] " + TextoJuego::titulo_dificultad_profesional);
    EXPECT_EQ(menu_->guitext_valor_gastos_equipo->text, "0");
    EXPECT_EQ(menu_->guitext_valor_gastos_piloto->text, FormatoDinero::Miles(sueldo));
    // With no sponsors and no team expenses, the projection is the 30,000 of a win less the
    // salary.
    EXPECT_EQ(menu_->guitext_balance->text, FormatoDinero::Miles(30000 - sueldo));
}

// The projection is the settlement of a win at the highest difficulty with the same sponsors,
// driver and last team expenses.
TEST_F(Finanzas, FiguresAgreeWithTheRaceSettlementOfAWin) {
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, -1);
    DatosPatrocinadores::SetPatrocinadorActualSlot(1, 2);  // per race
    DatosPatrocinadores::SetPatrocinadorActualSlot(3, 0);  // bonus for third or better
    DatosPatrocinadores::SetPatrocinadorActualSlot(5, 3);  // bonus for a win only
    DatosPilotos::SetPilotoContratado(4);
    DatosPilotos::SetValorHabilidadPilotos(0, 4, 30);
    DatosGenerales::gastos_actuales_equipo = 12345;
    Abrir();

    // Positions count from 0, so this is a win at difficulty 2, the one that pays 30,000.
    const IngresosCarrera liquidacion = LiquidacionCarrera::Ingresos(0, 2);
    const int sueldo = DatosPilotos::GetSueldoPiloto(4);
    EXPECT_EQ(menu_->dinero_etapa_completada, liquidacion.etapa_completada);
    EXPECT_EQ(menu_->dinero_objetivo_patrocinador, liquidacion.objetivo_patrocinador);
    EXPECT_EQ(MenuFinanzas::IngresosPorPosicion(), liquidacion.etapa_por_posicion);
    EXPECT_EQ(menu_->Balance(), liquidacion.Bruto() - sueldo - 12345);

    // And the figures themselves, from the sponsor catalogue.
    EXPECT_EQ(menu_->guitext_valor_prima_por_etapa->text, "15,500");
    EXPECT_EQ(menu_->guitext_valor_prima_por_objetivos->text, FormatoDinero::Miles(10000 + 14000));
    EXPECT_EQ(menu_->guitext_valor_gastos_equipo->text, "12,345");
    EXPECT_EQ(menu_->guitext_valor_gastos_piloto->text, FormatoDinero::Miles(sueldo));
    // The income adds up to 69,500; taking off the 12,345 of expenses leaves 57,155 before the
    // salary.
    EXPECT_EQ(menu_->guitext_balance->text, FormatoDinero::Miles(15500 + 24000 + 30000 - sueldo - 12345));
}

TEST_F(Finanzas, RecomputedEachTimeItOpens) {
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, -1);
    Abrir();
    EXPECT_EQ(menu_->guitext_valor_prima_por_etapa->text, "0");
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, 4);
    DatosGenerales::gastos_actuales_equipo = 40000;
    Abrir();
    EXPECT_EQ(menu_->guitext_valor_prima_por_etapa->text, "9,700");
    EXPECT_EQ(menu_->dinero_etapa_completada, 9700) << "sums start again from 0";
    // Per-race income of 9,700 plus 30,000 for the win falls 300 short of the 40,000 of expenses
    // even before the salary, so the balance carries a minus sign.
    EXPECT_EQ(menu_->guitext_balance->text.front(), '-');
}

// Place 19 is the twentieth and last, and still pays 500.
TEST(DineroPorPosicion, EachDifficultyAndTheLastPlace) {
    EXPECT_EQ(LiquidacionCarrera::DineroPorPosicion(0, 0), 10000);
    EXPECT_EQ(LiquidacionCarrera::DineroPorPosicion(0, 2), 30000);
    EXPECT_EQ(LiquidacionCarrera::DineroPorPosicion(19, 0), 500);
}

}  // namespace
