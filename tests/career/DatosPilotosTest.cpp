/*
 * Checks the drivers a player can hire: their cost, their names, their skills and the experience
 * that trains them. Skills and experience are stored per driver, and training works on whichever
 * driver is hired, so a test hires one first. Names have two sources, a built-in table and an
 * optional stored name, and the lookups differ in which of them they use.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "CareerStoreFixture.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"

class DatosPilotosTest : public CareerStoreFixture {};

namespace {
// Sets the four skills of driver p, in the order of their indices 0 to 3.
void Habilidades(int p, int a, int b, int c, int d) {
    DatosPilotos::SetValorHabilidadPilotos(0, p, a);
    DatosPilotos::SetValorHabilidadPilotos(1, p, b);
    DatosPilotos::SetValorHabilidadPilotos(2, p, c);
    DatosPilotos::SetValorHabilidadPilotos(3, p, d);
}
}  // namespace

TEST_F(DatosPilotosTest, SalaryAndHiringCostGrowWithTheSkills) {
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(4), 5000);
    EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(4), 9900);
    // The skills add up to 100. Each point adds 12 to the salary and 200 to the hiring cost: 5000
    // + 1200 = 6200 and 9900 + 20000 = 29900.
    Habilidades(4, 10, 20, 30, 40);
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(4), 6200);
    EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(4), 29900);
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(0), 2500) << "skills belong to each driver";
    Habilidades(8, 100, 100, 100, 100);
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(8), 4000 + 4800);
    EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(8), 11200 + 80000);
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(9), 0) << "no tenth driver";
    EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(-1), 0);
}

TEST_F(DatosPilotosTest, TheFirstFlaggedDriverIsTheHiredOne) {
    store().SetInt("PilotoContratado6", 1);
    store().SetInt("PilotoContratado3", 1);
    EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 3);
    // Hiring must also clear the old flags; if 3 stayed set, the lowest flagged driver would still
    // be 3.
    DatosPilotos::SetPilotoContratado(7);
    EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 7);
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), DatosPilotos::array_nombres_pilotos_player[7]);
    DatosPilotos::SetNombrePilotoPlayer("X. Propio");
    DatosPilotos::SetPilotoContratado(1);
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "X. Propio") << "a chosen name stays";
}

TEST_F(DatosPilotosTest, CarTagsNameTheBuiltInDrivers) {
    DatosPilotos::SetPilotoContratado(5);
    // Both names are changed so that the lookup by tag can be seen to ignore stored names.
    DatosPilotos::SetNombresPilotosIA("Cambiado", 0);
    DatosPilotos::SetNombrePilotoPlayer("Cambiado");
    // Only Player and PlayerIA_0 to PlayerIA_18 are valid tags. The number must be written
    // plainly, so a leading zero, a sign or trailing text gives an empty name.
    const std::pair<const char*, std::string> cases[] = {
        {"Player", DatosPilotos::array_nombres_pilotos_player[5]},
        {"PlayerIA_0", DatosPilotos::array_nombres_pilotos_ia[0]},
        {"PlayerIA_18", DatosPilotos::array_nombres_pilotos_ia[18]},
        {"PlayerIA_19", ""},
        {"PlayerIA_", ""},
        {"PlayerIA_-1", ""},
        {"PlayerIA_07", ""},
        {"PlayerIA_3x", ""},
        {"PlayerIA", ""},
        {"Coche", ""},
    };
    for (const auto& [tag, nombre] : cases)
        EXPECT_EQ(DatosPilotos::GetNombrePilotoPorNombreCoche(tag), nombre) << tag;
    // Unlike the tag lookup, this getter returns the stored name and falls back to the table when
    // there is none.
    EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(0), "Cambiado");
    EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(18), DatosPilotos::array_nombres_pilotos_ia[18]);
}

TEST_F(DatosPilotosTest, TrainingSpendsExperienceUntilTheSkillIsFull) {
    DatosPilotos::SetPilotoContratado(2);
    DatosPilotos::SetExperienciaDisponiblePiloto(2, 3);
    DatosPilotos::SetValorHabilidadPilotos(1, 2, 99);
    EXPECT_TRUE(DatosPilotos::EntrenarHabilidad(1));
    // The refusal must cost nothing: of the 3 points one is spent by now, and the two trainings of
    // skill 0 below need the other two.
    EXPECT_FALSE(DatosPilotos::EntrenarHabilidad(1)) << "skill at 100";
    EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(1, 2), 100);
    EXPECT_TRUE(DatosPilotos::EntrenarHabilidad(0));
    EXPECT_TRUE(DatosPilotos::EntrenarHabilidad(0));
    // Skill 0 is only at 2, so the missing experience is the sole reason for this refusal.
    EXPECT_FALSE(DatosPilotos::EntrenarHabilidad(0)) << "no experience left";
    EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 2), 2);
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(2), 0);
    EXPECT_FALSE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(2));
    Habilidades(2, 100, 100, 100, 100);
    EXPECT_TRUE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(2));
}

// The two families of keys differ only in their prefix, Valor_Habilidad_ for the trained integers
// and Habilidad_ for the race floats, so setting one must leave the other at its default.
TEST_F(DatosPilotosTest, RaceSkillKeysAreFloatsOfTheirOwnThatTheTrainedSkillsDoNotFill) {
    DatosPilotos::SetValorHabilidadPilotos(0, 3, 50);
    EXPECT_EQ(DatosPilotos::GetHabilidadPilotoCarrera(0, 3), 0.0f);
    store().SetFloat("Habilidad_1_Piloto_3", 0.75f);
    EXPECT_EQ(DatosPilotos::GetHabilidadPilotoCarrera(1, 3), 0.75f);
}

TEST(DatosPilotosReglas, ExperienceOfARace) {
    struct Case {
        int posicion;
        bool abandono;
        int dificultad, experiencia;
    };
    // The cases fit this rule: a win gives 3 plus the difficulty (3 + 2 = 5), second and third
    // give 1 plus the difficulty (1 + 2 = 3), any other finish gives 1 and a retirement 0.
    const Case cases[] = {{0, false, 0, 3}, {0, false, 2, 5},  {1, false, 1, 2}, {2, false, 2, 3},
                          {3, false, 2, 1}, {19, false, 0, 1}, {19, true, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DatosPilotos::ExperienciaPorCarrera(c.posicion, c.abandono, c.dificultad), c.experiencia)
            << c.posicion << " " << c.abandono << " " << c.dificultad;
}

TEST(DatosPilotosTablas, TwentyEightDistinctNamesOfTheFormInitialFullStopSurname) {
    // A set drops duplicates, so a size of 28 shows that no name occurs twice within a table or
    // across the two: 9 drivers to hire and 19 rivals.
    std::set<std::string> nombres(DatosPilotos::array_nombres_pilotos_player.begin(),
                                  DatosPilotos::array_nombres_pilotos_player.end());
    nombres.insert(DatosPilotos::array_nombres_pilotos_ia.begin(),
                   DatosPilotos::array_nombres_pilotos_ia.end());
    EXPECT_EQ(nombres.size(), 28u);
    // regex_match needs the whole name to fit, so accents, double surnames and second initials are
    // rejected.
    const std::regex forma("[A-Z]\\. [A-Z][a-z]+");
    for (const auto& n : nombres) EXPECT_TRUE(std::regex_match(n, forma)) << n;
}
