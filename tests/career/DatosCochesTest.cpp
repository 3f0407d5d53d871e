#include <gtest/gtest.h>

#include "CareerStoreFixture.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"

class DatosCochesTest : public CareerStoreFixture {};

namespace {
// Spreads `total` unlocked upgrades over the eight categories of a car.
void Desbloquear(int coche, int total) {
    for (int m = 0; m < 8; ++m)
        DatosCoches::SetMejorasDesbloqueadas(coche, m, total / 8 + (m < total % 8 ? 1 : 0));
}
}  // namespace

TEST_F(DatosCochesTest, RepairCostIsFiftyPerUpgradeButNeverBelow2500) {
    const std::pair<int, int> cases[] = {{0, 2500}, {50, 2500}, {51, 2550}, {96, 4800}};
    for (auto [total, coste] : cases) {
        Desbloquear(1, total);
        EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(1), total);
        EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(1), coste) << total;
    }
    EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(0), 2500) << "other cars keep their own upgrades";
}

TEST_F(DatosCochesTest, MaintenanceLossIsATwelfthPerMissingStepOfTheSelectedCar) {
    DatosCoches::SetCocheSeleccionado(2);
    EXPECT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
    DatosCoches::SetEstadoMantenimiento(5, 4, 2);
    EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.5f);
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, 0, 2);
    EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 5.0f);
    DatosCoches::SetCocheSeleccionado(0);
    EXPECT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
}

TEST_F(DatosCochesTest, UpgradePricesByLevel) {
    const std::pair<int, int> cases[] = {{0, 1000}, {3, 8000}, {11, 100000}, {12, 0}, {-1, 0}, {40, 0}};
    for (auto [nivel, precio] : cases)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(DatosCoches::GetCosteMejora(c, nivel), precio) << nivel;
}

TEST_F(DatosCochesTest, BuyingAnUpgradeChargesTheLevelPriceAndRaisesBothCounts) {
    DatosGenerales::SetDinero(4000);
    EXPECT_TRUE(DatosCoches::ComprarMejora(1, 6));
    EXPECT_EQ(DatosGenerales::GetDinero(), 3000);
    EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(1, 6), 1);
    EXPECT_EQ(DatosCoches::GetMejorasGasolinaDesbloqueadas(1), 1);
    EXPECT_TRUE(DatosCoches::ComprarMejora(1, 6));  // exactly enough for level 1
    EXPECT_EQ(DatosGenerales::GetDinero(), 0);
    EXPECT_FALSE(DatosCoches::ComprarMejora(1, 6)) << "5000 needed";
    EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(1, 6), 2);
    EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(0, 6), 0);
    EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(1), 2);
}

TEST_F(DatosCochesTest, TwelveUnlockedUpgradesBlockTheCategory) {
    DatosGenerales::SetDinero(10000000);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(DatosCoches::ComprarMejora(0, 1)) << i;
    EXPECT_EQ(DatosCoches::GetMejorasMotorDesbloqueadas(0), 12);
    EXPECT_EQ(DatosGenerales::GetDinero(), 10000000 - 362000);
    EXPECT_FALSE(DatosCoches::PuedeComprarMejora(0, 1));
    EXPECT_FALSE(DatosCoches::ComprarMejora(0, 1));
    EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(0, 1), 12);
    EXPECT_TRUE(DatosCoches::PuedeComprarMejora(0, 2));
    EXPECT_FALSE(DatosCoches::PuedeComprarMejora(0, 8)) << "no ninth category";
}

TEST_F(DatosCochesTest, CategoryOrderMatchesTheNamedAccessors) {
    for (int m = 0; m < 8; ++m) DatosCoches::SetMejorasDesbloqueadas(2, m, m + 1);
    EXPECT_EQ(DatosCoches::GetMejorasAerodinamicaDesbloqueadas(2), 1);
    EXPECT_EQ(DatosCoches::GetMejorasMotorDesbloqueadas(2), 2);
    EXPECT_EQ(DatosCoches::GetMejorasNeumaticosDesbloqueadas(2), 3);
    EXPECT_EQ(DatosCoches::GetMejorasSuspensionDesbloqueadas(2), 4);
    EXPECT_EQ(DatosCoches::GetMejorasTransmisionDesbloqueadas(2), 5);
    EXPECT_EQ(DatosCoches::GetMejorasFrenosDesbloqueadas(2), 6);
    EXPECT_EQ(DatosCoches::GetMejorasGasolinaDesbloqueadas(2), 7);
    EXPECT_EQ(DatosCoches::GetMejorasEscapeDesbloqueadas(2), 8);
    EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(2), 36);
}

TEST_F(DatosCochesTest, ThePerCarStateOfOneCarLeavesTheOthersAlone) {
    DatosCoches::SetTexturaCarroceriaSeleccionado(5, 1);
    DatosCoches::SetNivelMejoraCoche(1, 0, 3);
    DatosCoches::SetMejorasAerodinamicaDesbloqueadas(1, 3);
    DatosCoches::SetAjustesMotorGuardado(2, 1);
    DatosCoches::SetEstadoMantenimiento(0, 1, 1);
    DatosCoches::SetCocheComprado(1);
    DatosGenerales::SetCarreraActual(9, 1);
    for (int c : {0, 2}) {
        EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(c), 0);
        EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(c, 0), 0);
        EXPECT_EQ(DatosCoches::GetMejorasAerodinamicaDesbloqueadas(c), 0);
        EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(c), 1);
        EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(0, c), 10);
        EXPECT_FALSE(DatosCoches::GetCocheComprado(c));
        EXPECT_EQ(DatosGenerales::GetCarreraActual(c), 0);
    }
}

TEST_F(DatosCochesTest, StoredValuesThatWouldIndexOutsideATableAreKeptInside) {
    DatosCoches::SetAjustesMotorGuardado(3, 0);
    DatosCoches::SetAjustesSuspensionGuardado(-4, 0);
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 2);
    EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(0), 0);
    DatosCoches::SetTexturaCarroceriaSeleccionado(-2, 0);
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(0), 0);
    DatosCoches::SetTexturaCarroceriaSeleccionado(9, 0);  // above 7 is repaired by the car appearance
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(0), 9);
    DatosCoches::SetCocheSeleccionado(-1);
    EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
}

TEST(DatosCochesTablas, FiguresSetupSumsAndUnlockPrice) {
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(1, 2), 2.5f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(0, 1), 195.0f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(2, 2), 2.95f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(3, 0), 80.0f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(4, 0), 0.0f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(0, 3), 0.0f);
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(-1, 0), 0.0f);
    using P = DatosCoches::PropiedadAjuste;
    EXPECT_FLOAT_EQ(DatosCoches::SumaModificadoresAjustes(P::aceleracion, {0, 0, 0, 0}), -1.4f);
    EXPECT_FLOAT_EQ(DatosCoches::SumaModificadoresAjustes(P::desgaste_neumaticos, {0, 0, 0, 0}), -0.15f);
    // A choice outside 0-2 adds nothing for its area: suspension 3 and -1 leave aerodynamics 0 alone.
    EXPECT_FLOAT_EQ(DatosCoches::SumaModificadoresAjustes(P::agarre_curva, {2, 2, 3, 0}), 0.2f);
    EXPECT_FLOAT_EQ(DatosCoches::SumaModificadoresAjustes(P::agarre_curva, {2, 2, -1, 0}), 0.2f);
    EXPECT_EQ(DatosCoches::GetCosteDesbloqueoCoche(2), 1000000);
    EXPECT_EQ(DatosCoches::GetCosteDesbloqueoCoche(0), 0);
    EXPECT_EQ(DatosCoches::GetCosteDesbloqueoCoche(1), 0);
}
