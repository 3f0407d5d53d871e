#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"
#include "sim/InformeCampeonato.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/SimuladorCampeonato.h"

namespace {
const std::string kGolden = std::string(PADDOCK_SOURCE_DIR) + "/tests/sim/golden/";

std::vector<std::string> Palabras(const std::string& linea) {
    std::istringstream in(linea);
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The report without its one figure that depends on the machine.
nlohmann::ordered_json SinReloj(const std::string& json) {
    auto j = nlohmann::ordered_json::parse(json);
    j.erase("wall_seconds");
    return j;
}

class SimuladorCampeonatoPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }

    std::string Correr(const std::string& linea) {
        std::string error;
        auto opciones = OpcionesCampeonato::Analizar(Palabras(linea), error);
        EXPECT_TRUE(opciones) << error;
        InformeCampeonato informe;
        if (opciones) {
            EXPECT_EQ(SimuladorCampeonato::Ejecutar(*opciones, informe, error), 0) << error;
        }
        return informe.AJson();
    }

    std::unique_ptr<engine::PreferenceStore> tienda_;
};

// A career two races from the end of car 0's championship, with the suspension worn to 7.
void CarreraAlFinal(const std::filesystem::path& dir) {
    std::string error;
    ASSERT_TRUE(engine::PreferenceStore::OpenCurrentInDataDirectory(dir.string(), error)) << error;
    DatosGenerales::SetCarreraActual(22, 0);
    DatosCoches::SetEstadoMantenimiento(2, 7, 0);
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
}
}  // namespace

TEST(OpcionesCampeonato, EntradasMalasSeRechazanConUnMensaje) {
    const std::pair<const char*, const char*> casos[] = {
        {"championship", "--car is required"},
        {"championship --car 3", "--car"},
        {"championship --car 0 --races 0", "--races"},
        {"championship --car 0 --races 25", "--races"},
        {"championship --car 0 --difficulty 3", "--difficulty"},
        {"championship --car 0 --seed -4", "--seed"},
        {"championship --car 0 --data-dir", "--data-dir"},
        {"championship --car 0 --laps 3", "--laps"},
        {"championship --car 0 extra", "extra"},
    };
    for (const auto& [linea, mensaje] : casos) {
        std::string error;
        EXPECT_FALSE(OpcionesCampeonato::Analizar(Palabras(linea), error)) << linea;
        EXPECT_NE(error.find(mensaje), std::string::npos) << linea << " -> " << error;
    }
    std::string error;
    auto o = OpcionesCampeonato::Analizar(
        Palabras("championship --car 2 --races 4 --seed 9 --difficulty 1 --json"), error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->coche, 2);
    EXPECT_EQ(o->carreras, 4);
    EXPECT_EQ(o->semilla, 9u);
    EXPECT_EQ(o->dificultad, 1);
    EXPECT_TRUE(o->json);
}

// The tool refuses bad arguments with status 2 and leaves no career behind.
TEST(OpcionesCampeonato, LaHerramientaNoEscribeNadaConArgumentosMalos) {
    TemporaryDirectory dir;
    std::string carpeta = (dir.path() / "nueva").string();
    std::string orden = std::string(PADDOCK_BIN_DIR) + "/paddock-sim championship --car 7 --data-dir " +
                        carpeta + " 2>/dev/null";
    int estado = std::system(orden.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 2);
    EXPECT_FALSE(std::filesystem::exists(carpeta));
}

// The golden run: the end of a championship (the last two races, the car sent to development on
// the way) and the first race of the next, through every scene. The same inputs give the same
// report in a second run. After a deliberate change to the game, regenerate the file with
//   paddock-sim championship --car 0 --races 3 --seed 11 --difficulty 1 --data-dir D --json
// on a career D made as CarreraAlFinal makes it (counter 22, suspension at 7).
TEST_F(SimuladorCampeonatoPrueba, InformeDoradoYDeterminismo) {
    TemporaryDirectory a, b;
    CarreraAlFinal(a.path());
    CarreraAlFinal(b.path());
    std::string primera = Correr(
        "championship --car 0 --races 3 --seed 11 --difficulty 1 --json --data-dir " + a.path().string());
    std::string segunda = Correr(
        "championship --car 0 --races 3 --seed 11 --difficulty 1 --json --data-dir " + b.path().string());
    EXPECT_EQ(SinReloj(primera), SinReloj(segunda)) << "two runs of the same inputs";
    EXPECT_EQ(SinReloj(primera), SinReloj(Leer(kGolden + "campeonato_c0_r3_s11.json")))
        << "the golden report changed; see the comment above the test to regenerate it\n"
        << primera;

    auto j = SinReloj(primera);
    ASSERT_EQ(j["races"].size(), 3u);
    EXPECT_EQ(j["races"][0]["index"], 22);
    EXPECT_EQ(j["races"][1]["counter_after"], 24);
    EXPECT_EQ(j["races"][2]["index"], 0);  // the pre-race scene started the championship again
    EXPECT_EQ(j["races"][0]["scenes"][5], "EscenaDesarrolloCoche");
    EXPECT_FALSE(j["champion"].is_null());
    EXPECT_EQ(j["standings"].size(), 20u);
}
