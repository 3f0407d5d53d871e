/*
 * Checks the speed that is stored as a record target, and that statistics and achievements stay
 * with their own car. Values go in through the setters or straight into the fixture's store and
 * come back through the getters. The record speed itself is a process-wide variable outside the
 * store, so a test sets it by hand before the check that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CareerStoreFixture.h"
#include "career/DatosEstadisticos.h"

class DatosEstadisticosTest : public CareerStoreFixture {
protected:
    void TearDown() override {
        // This variable outlives the fixture, so a record left here would reach the next test.
        DatosEstadisticos::velocidad_record_player = 0.0f;
        CareerStoreFixture::TearDown();
    }
};

TEST_F(DatosEstadisticosTest, SpeedRecordStoresTheLowestValueThatUnlocksTheLockedAchievements) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a few cases, read in this order.
    struct Case {
        float record;
        std::vector<int> desbloqueados;
        int guardado;  // 0: nothing stored
    };
    // A step counts only above its limit: 250.0 stores 231, and 190.0 stores nothing. A step whose
    // achievement is already unlocked is skipped, so 230.5 with 22 unlocked falls to 221.
    const Case cases[] = {
        {255.0f, {}, 251}, {255.0f, {23}, 231}, {255.0f, {23, 22, 21, 20, 19}, 0},
        {250.0f, {}, 231}, {230.5f, {22}, 221}, {190.0f, {}, 0},
        {190.1f, {}, 191}, {205.0f, {20}, 191},
    };
    for (int i = 0; const auto& c : cases) {
        int coche = i++ % 3;
        for (int a = 19; a <= 23; ++a)
            if (std::find(c.desbloqueados.begin(), c.desbloqueados.end(), a) != c.desbloqueados.end())
                DatosEstadisticos::SetLogrosDesbloqueados(a, coche);
        DatosEstadisticos::SetVelocidadMaximaconseguida(0, coche);
        DatosEstadisticos::velocidad_record_player = c.record;
        DatosEstadisticos::ComprobarRecordVelocidad(coche);
        EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(coche), c.guardado) << c.record;
        // Cars repeat every three cases, so flags unlocked for one case would otherwise still be
        // set in a later one.
        ASSERT_TRUE(store().ReplaceAll({}));
    }
}

TEST_F(DatosEstadisticosTest, StatisticsAndAchievementsAreKeptPerCar) {
    DatosEstadisticos::SetLogrosDesbloqueados(11, 1);
    DatosEstadisticos::SetCarrerasGanadasTotales(20, 1);
    DatosEstadisticos::SetMillasRealizadas(99.5f, 1);
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(11, 1));
    for (int c : {0, 2}) {
        EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(11, c));
        EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasTotales(c), 0);
        EXPECT_EQ(DatosEstadisticos::GetMillasRealizadas(c), 0.0f);
    }
    store().SetInt("Logro_3Desbloqueado_Coche0", 5);  // any non-zero flag counts as set
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(3, 0));
}
