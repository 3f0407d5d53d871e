/*
 * Puts values outside the valid ranges into the store and checks what the getters, prices and
 * purchases make of them. The table of integer cases writes raw keys, past the career setters, and
 * then calls the ordinary career functions, so the correction has to happen on reading. Counts and
 * levels are brought to the nearest valid value, unusable stop times fall back to the default, and
 * names are cut to length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CareerStoreFixture.h"
#include "career/ClavesCarrera.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

class ExtremeStoredValues : public CareerStoreFixture {
protected:
    // indice_slot_activo belongs to the whole process and not to the store, so the slot chosen by
    // the signing case must be put back by hand before the next test.
    void TearDown() override {
        DatosPatrocinadores::indice_slot_activo = 0;
        CareerStoreFixture::TearDown();
    }
};

// A hand-edited store may hold any 32-bit value. Each is read into its valid range, as the nearest
// valid value, and sums and prices built from stored values stop at the ends of the int range (an
// overflowing int is undefined behaviour, and aborts checked builds); no price is ever negative.
TEST_F(ExtremeStoredValues, SumsAndPricesStopAtTheEndsOfTheIntRange) {
    // One case: the raw entries to store, the call to make and the value it must give. The call is
    // kept as a function, so it runs after its entries are stored and not while the table is
    // built.
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, int>> stored;
        std::function<long long()> result;
        long long expected;
    };
    // A worked pair: the motor count of INT_MAX reads as 12 and the brake count stays 5, which
    // makes 17. At 50 each that is 850, below the floor, so the repair costs 2500. A slot state is
    // a kind and not an amount, so the unknown 9 reads as empty.
    const std::vector<Case> cases = {
        {"unlocked total of a count above the range",
         {{"MejorasMotorDesbloqueadaCoche0", kMax}, {"MejorasFrenosDesbloqueadaCoche0", 5}},
         [] { return DatosCoches::CalcularMejorasTotalesDesbloqueadas(0); },
         12 + 5},
        {"repair price of a count above the range",
         {{"MejorasMotorDesbloqueadaCoche0", kMax}, {"MejorasFrenosDesbloqueadaCoche0", 5}},
         [] { return DatosCoches::GetCosteReparacionCoche(0); },
         2500},
        {"unlocked total of counts below the range",
         {{"MejorasMotorDesbloqueadaCoche1", kMin}, {"MejorasEscapeDesbloqueadaCoche1", -1}},
         [] { return DatosCoches::CalcularMejorasTotalesDesbloqueadas(1); },
         0},
        {"repair price of a negative total",
         {{"MejorasMotorDesbloqueadaCoche1", kMin}, {"MejorasEscapeDesbloqueadaCoche1", -1}},
         [] { return DatosCoches::GetCosteReparacionCoche(1); },
         2500},
        {"salary of skills above the range",
         {{"Valor_Habilidad_0_Piloto_4", kMax}, {"Valor_Habilidad_3_Piloto_4", kMax}},
         [] { return DatosPilotos::GetSueldoPiloto(4); },
         5000 + 12 * 200},
        {"hiring cost of a skill above the range",
         {{"Valor_Habilidad_1_Piloto_4", kMax}},
         [] { return DatosPilotos::GetCosteContratacionPiloto(4); },
         9900 + 200 * 100},
        {"salary of skills below the range",
         {{"Valor_Habilidad_2_Piloto_0", kMin}, {"Valor_Habilidad_1_Piloto_0", kMin}},
         [] { return DatosPilotos::GetSueldoPiloto(0); },
         2500},
        {"hiring cost of skills far below the range is never negative",
         {{"Valor_Habilidad_0_Piloto_1", kMin},
          {"Valor_Habilidad_1_Piloto_1", kMin},
          {"Valor_Habilidad_2_Piloto_1", kMin},
          {"Valor_Habilidad_3_Piloto_1", -5}},
         [] { return DatosPilotos::GetCosteContratacionPiloto(1); },
         11150},
        {"an advance on top of maximal money",
         {{"Money", kMax - 10}},
         [] {
             // The active slot is chosen before signing. The advance is added to money that is
             // only 10 short of INT_MAX, so the sum has to stop there instead of overflowing.
             DatosPatrocinadores::indice_slot_activo = 1;
             DatosPatrocinadores::FirmarPatrocinador(0);
             return DatosGenerales::GetDinero();
         },
         kMax},
        {"a cycle at the top of the range wraps to 0",
         {{"ReseteoCicloPatrocinadores", kMax}},
         [] {
             // INT_MAX + 1 does not fit an int, so the cycle starts again at 0.
             DatosPatrocinadores::AvanzarCicloPatrocinadores();
             return DatosPatrocinadores::GetReseteoCicloPatrocinadores();
         },
         0},
        {"a level above the range sells nothing, for free or not",
         {{"NivelMejora2Coche0", kMax}, {"Money", 500}},
         [] {
             // INT_MAX reads as level 12, whose price is 0. If the price alone decided, 500 would
             // be enough and the upgrade would be given away, so the full level itself has to
             // refuse the sale.
             EXPECT_FALSE(DatosCoches::ComprarMejora(0, 2));
             EXPECT_EQ(DatosGenerales::GetDinero(), 500);
             return DatosCoches::GetNivelMejoraCoche(0, 2);
         },
         12},
        {"a level below the range is bought at the first level's price",
         {{"NivelMejora5Coche1", kMin}, {"Money", 1500}},
         [] {
             // INT_MIN reads as level 0, priced at 1000: 1500 falls to 500, and the level becomes
             // 1, counted from the corrected level and not from the stored one.
             EXPECT_TRUE(DatosCoches::ComprarMejora(1, 5));
             EXPECT_EQ(DatosGenerales::GetDinero(), 500);
             return DatosCoches::GetNivelMejoraCoche(1, 5);
         },
         1},
        {"a condition below the range rises from 0",
         {{"Mantenimiento_2Coche0", kMin}},
         [] { return DatosCoches::GetEstadoMantenimiento(2, 0); },
         0},
        {"a condition above the range reads as perfect",
         {{"Mantenimiento_4Coche2", kMax}},
         [] { return DatosCoches::GetEstadoMantenimiento(4, 2); },
         10},
        {"negative experience trains nothing",
         {{"ExperienciaDisponiblePiloto_0", -3}},
         [] {
             // -3 counts as no experience, so there is nothing to spend.
             EXPECT_FALSE(DatosPilotos::EntrenarHabilidad(0));
             return DatosPilotos::GetExperienciaDisponiblePiloto(0);
         },
         0},
        {"a race counter of -1 is the first race",
         {{"NumeroCarreraActual_Coche0", -1}},
         [] { return DatosGenerales::GetCarreraActual(0); },
         0},
        {"a race counter of INT_MIN is the first race",
         {{"NumeroCarreraActual_Coche1", kMin}},
         [] { return DatosGenerales::GetCarreraActual(1); },
         0},
        {"a race counter of INT_MAX is a finished championship",
         {{"NumeroCarreraActual_Coche2", kMax}},
         [] { return DatosGenerales::GetCarreraActual(2); },
         24},
        {"a team level above the range",
         {{"NivelDesarrolloEquipo", kMax}},
         [] { return DatosGenerales::GetNivelDesarrolloEquipo(); },
         64},
        {"an offer countdown below the range has run out",
         {{"ContadorSlot_2", -4}},
         [] { return DatosPatrocinadores::GetContadorAparicionOfertasSlot(2); },
         0},
        {"an offer countdown above the range waits two races",
         {{"ContadorSlot_2", kMax}},
         [] { return DatosPatrocinadores::GetContadorAparicionOfertasSlot(2); },
         2},
        {"a contract countdown below the range has run out",
         {{"ExpiracionContratoSlot_1", -2}},
         [] { return DatosPatrocinadores::GetExpiracionContratoSlot(1); },
         0},
        {"an unknown slot state is an empty slot",
         {{"EstadoSlot_3", 9}},
         [] { return DatosPatrocinadores::GetEstadoSlot(3); },
         DatosPatrocinadores::estado_vacio},
        {"a negative championship-wins count is none",
         {{"CarrerasGanadasCampeonato_Coche0", kMin}},
         [] { return DatosEstadisticos::GetCarrerasGanadasCampeonato(0); },
         0},
        {"a negative race count is none",
         {{"CarrerasTotalesJuego_Coche1", -7}},
         [] { return DatosEstadisticos::GetCarrerasTotalesJuego(1); },
         0},
        {"a cycle below the range starts again",
         {{"ReseteoCicloPatrocinadores", -50}},
         [] { return DatosPatrocinadores::GetReseteoCicloPatrocinadores(); },
         0},
    };
    for (const auto& c : cases) {
        // Cases share keys such as Money, so the store is emptied first; a leftover entry could
        // change the next result.
        ASSERT_TRUE(store().ReplaceAll({}));
        for (const auto& [key, value] : c.stored) store().SetInt(key, value);
        EXPECT_EQ(c.result(), c.expected) << c.name;
    }
}

// Conditions outside 0-10 count as the nearest valid one: the loss stays between none and all.
TEST_F(ExtremeStoredValues, MaintenanceLossOfExtremeConditionsStaysInItsRange) {
    // Each part counts as 0 and misses 10 steps, 60 in all, and 60 twelfths are 5.0; 0.083333336f
    // is one twelfth as a float. Subtracting the raw INT_MIN from 10 would overflow.
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, kMin, 0);
    EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 60 * 0.083333336f);
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, kMax, 0);
    EXPECT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
}

// A stop time the race cannot use (a car would stand in its box for ever, or wait NaN seconds)
// reads as the default, as a damaged value would; usable times are kept.
TEST_F(ExtremeStoredValues, StopTimesTheRaceCannotUseReadAsTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each pair holds the stored time and the time read back. Both ends, 0 and 60, are still
    // usable. 61 is not cut to 60 but gives the default 8, unlike the counts and levels above.
    const std::pair<float, float> cases[] = {
        {1e30f, 8.0f}, {inf, 8.0f},  {-inf, 8.0f}, {-1.0f, 8.0f},
        {61.0f, 8.0f}, {4.8f, 4.8f}, {0.0f, 0.0f}, {60.0f, 60.0f},
    };
    for (const auto& [guardado, leido] : cases) {
        // The write of an infinity must succeed, so it is the reading that has to turn it away.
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
    // Both names were stored at full length, so these two reads show the cut made on reading.
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), std::string(20, 'x'));
    EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(3), std::string(20, 'a'));

    DatosPilotos::SetNombresPilotosIA("Ñandú Ñandú Ñandú Ñandú", 5);
    // Three times Ñandú with its space is 18 characters, and Ña fills it to 20. In UTF-8 that is
    // 27 bytes, so characters are counted and not bytes. Looking into the store itself shows the
    // cut made on writing.
    EXPECT_EQ(store().GetString("Nombre_Piloto_IA_5", ""), "Ñandú Ñandú Ñandú Ña");
    DatosPilotos::SetNombrePilotoPlayer(enorme);
    EXPECT_EQ(store().GetString("Nombre_Piloto_Player", "").size(), 20u);
    DatosPilotos::SetNombrePilotoPlayer("");
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "") << "an empty name is a name";
}
