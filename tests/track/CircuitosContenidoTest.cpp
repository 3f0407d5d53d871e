// The 48 circuit files of the race scenes: each loads, passes every check, carries its calendar
// name and has the numbers the race model was tuned for.
#include <gtest/gtest.h>

#include <filesystem>

#include "track/EstadisticasCircuito.h"
#include "track/LectorCircuito.h"
#include "track/RutasCircuitos.h"
#include "track/ValidadorCircuito.h"

namespace {
// The two calendars: scene j is race j of the classic calendar, scene j + 24 race j of the 2022 one.
const char* const kNombres[48] = {
    "Australia", "Bélgica", "Brasil",    "China",        "Corea",     "G. Bretaña",   "India",
    "Singapur",  "Mónaco",  "USA",       "Abu Dabi",     "Barein",    "Canadá",       "Hungría",
    "Italia",    "Malasia", "España",    "Turquía",      "Alemania",  "Austria",      "Rusia",
    "México",    "Japón",   "Argentina", "Barein",       "Australia", "Arabia Saudí", "Italia",
    "USA",       "España",  "Mónaco",    "Azerbaiyán",   "Canadá",    "G. Bretaña",   "Austria",
    "Francia",   "Hungría", "Bélgica",   "Paises Bajos", "Argentina", "Singapur",     "Japón",
    "México",    "Brasil",  "Malasia",   "Tuquía",       "Alemania",  "Abu Dabi"};

// Runs once per scene number. The folder is set before each case because it is static state that
// another test may have pointed elsewhere.
class CircuitoEscena : public testing::TestWithParam<int> {
protected:
    void SetUp() override { RutasCircuitos::SetDirectorioCircuitos(PADDOCK_SOURCE_DIR "/content/circuits"); }
};
}  // namespace

TEST_P(CircuitoEscena, LoadsValidatesAndHasTheRaceNumbers) {
    int escena = GetParam();
    std::string error;
    auto c = LectorCircuito::LeerArchivo(RutasCircuitos::RutaCircuito(escena), error);
    ASSERT_TRUE(c) << error;
    // Adds one failure per problem without stopping, so a single run lists everything the
    // validator found and still checks the numbers below.
    for (const ProblemaCircuito& p : ValidadorCircuito::Validar(*c)) ADD_FAILURE() << p.Mensaje();
    EXPECT_EQ(c->escena, escena);
    EXPECT_EQ(c->nombre, kNombres[escena]);
    EstadisticasCircuito e = EstadisticasCircuito::Calcular(*c);
    EXPECT_GE(e.nodos, 200);
    EXPECT_LE(e.nodos, 300);
    // Average spacing between lap nodes. Together with the node limits it bounds the lap length:
    // from 200 * 17 = 3400 to 300 * 18 = 5400 units.
    float medio = e.longitud / static_cast<float>(e.nodos);
    EXPECT_GE(medio, 17.0f);
    EXPECT_LE(medio, 18.0f);
    EXPECT_GE(e.tiempo_vuelta, 53.0f);
    EXPECT_LE(e.tiempo_vuelta, 82.0f);
    EXPECT_GE(e.zonas_drs.size(), 1u);
    EXPECT_LE(e.zonas_drs.size(), 3u);
    EXPECT_GE(e.curvas, 4) << "a real circuit has corners where cars brake";
    EXPECT_GE(e.puntos_frenada, e.curvas);
    // The pit lane must have as many nodes as the lap section it skips, so that a lap counted in
    // nodes is equally long with or without a stop.
    EXPECT_EQ(e.nodos_pitlane, e.nodos_salteados);
    EXPECT_EQ(e.paradas, 20);
}

// The end of the range is exclusive, giving scenes 0 to 47, which are also the valid indices of
// kNombres.
INSTANTIATE_TEST_SUITE_P(Escenas, CircuitoEscena, testing::Range(0, 48));

TEST(CircuitosContenido, OnlyTheFigureOfEightMayCrossItself) {
    RutasCircuitos::SetDirectorioCircuitos(PADDOCK_SOURCE_DIR "/content/circuits");
    for (int escena = 0; escena < 48; ++escena) {
        std::string error;
        auto c = LectorCircuito::LeerArchivo(RutasCircuitos::RutaCircuito(escena), error);
        ASSERT_TRUE(c) << error;
        // The outline id decides, not the calendar name, so a scene that uses this outline must
        // allow exactly one crossing and any other must allow none.
        bool ocho = c->contorno == "suzuka";
        EXPECT_EQ(c->cruces_permitidos, ocho ? 1 : 0) << RutasCircuitos::NombreArchivo(escena);
    }
}
