#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CareerStoreFixture.h"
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
