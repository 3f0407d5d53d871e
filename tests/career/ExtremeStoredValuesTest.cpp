#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CareerStoreFixture.h"
#include "career/ClavesCarrera.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

class ExtremeStoredValues : public CareerStoreFixture {
protected:
    void TearDown() override {
        DatosPatrocinadores::indice_slot_activo = 0;
        CareerStoreFixture::TearDown();
    }
};

// A hand-edited store may hold any 32-bit value. Sums and prices built from such values must stop
// at the ends of the int range: an overflowing int is undefined behaviour, and aborts checked builds.
TEST_F(ExtremeStoredValues, SumsAndPricesStopAtTheEndsOfTheIntRange) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, int>> stored;
        std::function<long long()> result;
        long long expected;
    };
    const std::vector<Case> cases = {
        {"unlocked total above the range",
         {{"MejorasMotorDesbloqueadaCoche0", kMax}, {"MejorasFrenosDesbloqueadaCoche0", 5}},
         [] { return DatosCoches::CalcularMejorasTotalesDesbloqueadas(0); },
         kMax},
        {"repair price of a huge total",
         {{"MejorasMotorDesbloqueadaCoche0", kMax}, {"MejorasFrenosDesbloqueadaCoche0", 5}},
         [] { return DatosCoches::GetCosteReparacionCoche(0); },
         kMax},
        {"unlocked total below the range",
         {{"MejorasMotorDesbloqueadaCoche1", kMin}, {"MejorasEscapeDesbloqueadaCoche1", -1}},
         [] { return DatosCoches::CalcularMejorasTotalesDesbloqueadas(1); },
         kMin},
        {"repair price of a negative total",
         {{"MejorasMotorDesbloqueadaCoche1", kMin}, {"MejorasEscapeDesbloqueadaCoche1", -1}},
         [] { return DatosCoches::GetCosteReparacionCoche(1); },
         2500},
        {"salary of maximal skills",
         {{"Valor_Habilidad_0_Piloto_4", kMax}, {"Valor_Habilidad_3_Piloto_4", kMax}},
         [] { return DatosPilotos::GetSueldoPiloto(4); },
         kMax},
        {"hiring cost of maximal skills",
         {{"Valor_Habilidad_1_Piloto_4", kMax}},
         [] { return DatosPilotos::GetCosteContratacionPiloto(4); },
         kMax},
        {"salary of minimal skills",
         {{"Valor_Habilidad_2_Piloto_0", kMin}, {"Valor_Habilidad_1_Piloto_0", kMin}},
         [] { return DatosPilotos::GetSueldoPiloto(0); },
         kMin},
        {"an advance on top of maximal money",
         {{"Money", kMax - 10}},
         [] {
             DatosPatrocinadores::indice_slot_activo = 1;
             DatosPatrocinadores::FirmarPatrocinador(0);
             return DatosGenerales::GetDinero();
         },
         kMax},
        {"a cycle at the top of the range wraps to 0",
         {{"ReseteoCicloPatrocinadores", kMax}},
         [] {
             DatosPatrocinadores::AvanzarCicloPatrocinadores();
             return DatosPatrocinadores::GetReseteoCicloPatrocinadores();
         },
         0},
        {"buying at a maximal level keeps the level",
         {{"NivelMejora2Coche0", kMax}},
         [] {
             EXPECT_TRUE(DatosCoches::ComprarMejora(0, 2));  // level outside the table: price 0
             return DatosCoches::GetNivelMejoraCoche(0, 2);
         },
         kMax},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store().ReplaceAll({}));
        for (const auto& [key, value] : c.stored) store().SetInt(key, value);
        EXPECT_EQ(c.result(), c.expected) << c.name;
    }
}

TEST_F(ExtremeStoredValues, MaintenanceLossOfExtremeConditionsIsFinite) {
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, kMin, 0);
    float perdida = DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche();
    EXPECT_FLOAT_EQ(perdida, static_cast<float>(60.0 - 6.0 * kMin) * 0.083333336f);
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, kMax, 0);
    EXPECT_LT(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
}

// A stop time the race cannot use (a car would stand in its box for ever, or wait NaN seconds)
// reads as the default, as a damaged value would; usable times are kept.
TEST_F(ExtremeStoredValues, StopTimesTheRaceCannotUseReadAsTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {
        {1e30f, 8.0f}, {inf, 8.0f},  {-inf, 8.0f}, {-1.0f, 8.0f},
        {61.0f, 8.0f}, {4.8f, 4.8f}, {0.0f, 0.0f}, {60.0f, 60.0f},
    };
    for (const auto& [guardado, leido] : cases) {
        ASSERT_TRUE(store().SetFloat("TiempoParadaBoxes", guardado));
        EXPECT_EQ(DatosGenerales::GetTiempoParadaBoxes(), leido) << guardado;
    }
    // The store keeps no NaN (it refuses to write one), but a NaN from anywhere is no stop time either.
    EXPECT_FALSE(ClavesCarrera::TiempoParadaBoxes.RealAdmisible(std::numeric_limits<double>::quiet_NaN()));
}

// A name of any length may reach the store (an import, an older build): the game keeps the first
// 20 characters wherever it reads or writes one, whole UTF-8 characters only.
TEST_F(ExtremeStoredValues, NamesAreCutToTwentyCharactersWhereReadAndWritten) {
    // NOLINTNEXTLINE(bugprone-string-constructor): far longer than any name, on purpose.
    const std::string enorme(10'000'000, 'x');
    ASSERT_TRUE(store().SetString("Nombre_Piloto_Player", enorme));
    ASSERT_TRUE(store().SetString("Nombre_Piloto_IA_3", std::string(30, 'a') + "ñ"));
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), std::string(20, 'x'));
    EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(3), std::string(20, 'a'));

    DatosPilotos::SetNombresPilotosIA("Ñandú Ñandú Ñandú Ñandú", 5);
    EXPECT_EQ(store().GetString("Nombre_Piloto_IA_5", ""), "Ñandú Ñandú Ñandú Ña");
    DatosPilotos::SetNombrePilotoPlayer(enorme);
    EXPECT_EQ(store().GetString("Nombre_Piloto_Player", "").size(), 20u);
    DatosPilotos::SetNombrePilotoPlayer("");
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "") << "an empty name is a name";
}
