#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"
#include "sim/InformeCampeonato.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/PoliticaGerente.h"
#include "sim/SimuladorCampeonato.h"

namespace {
using Json = nlohmann::ordered_json;

// Aerodynamics, the first category, stands at this level; every other one is full.
constexpr int kNivelAerodinamica = 10;
constexpr int kPrecioMejora = 80000;  // the price of aerodynamics' next level

// A fresh car 0 career with one upgrade left to buy at a price within reach, and `dinero`.
void CarreraConUnaMejora(const std::filesystem::path& dir, int dinero) {
    std::string error;
    ASSERT_TRUE(engine::PreferenceStore::OpenCurrentInDataDirectory(dir.string(), error)) << error;
    for (int k = 0; k < DatosCoches::numero_categorias_mejora; ++k) {
        const int nivel = k == 0 ? kNivelAerodinamica : DatosCoches::nivel_mejora_maximo;
        DatosCoches::SetNivelMejoraCoche(0, k, nivel);
        DatosCoches::SetMejorasDesbloqueadas(0, k, nivel);
    }
    ASSERT_EQ(DatosCoches::GetCosteMejora(0, kNivelAerodinamica), kPrecioMejora);
    DatosGenerales::SetDinero(dinero);
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
}

struct Carrera {
    int dinero = 0;
    int nivel_aerodinamica = 0;
};

// What the career in `dir` holds now.
Carrera Guardado(const std::filesystem::path& dir) {
    std::string error;
    EXPECT_TRUE(engine::PreferenceStore::OpenCurrentInDataDirectory(dir.string(), error)) << error;
    Carrera c{DatosGenerales::GetDinero(), DatosCoches::GetNivelMejoraCoche(0, 0)};
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    return c;
}

class GerenteEquipoPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }

    // Two races of car 0 at seed 4 on the career in `dir`; the report without its wall time.
    static Json Correr(const std::filesystem::path& dir, const PoliticaGerente& gerente, int carreras) {
        OpcionesCampeonato o;
        o.carreras = carreras;
        o.semilla = 4;
        o.directorio_datos = dir.string();
        o.gerente = gerente;
        InformeCampeonato informe;
        std::string error;
        EXPECT_EQ(SimuladorCampeonato::Ejecutar(o, informe, error), 0) << error;
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        Json j = Json::parse(informe.AJson());
        j.erase("wall_seconds");
        return j;
    }

    static std::vector<Json> ComprasDe(const Json& informe, const std::string& escena) {
        std::vector<Json> compras;
        for (const Json& r : informe["races"])
            for (const Json& c : r["purchases"])
                if (c["scene"] == escena) compras.push_back(c);
        return compras;
    }

    std::unique_ptr<engine::PreferenceStore> tienda_;
};
}  // namespace

TEST(PoliticaGerente, LaLineaDeOrdenesEligeUnaFilaDeLaTabla) {
    std::string error;
    auto o = OpcionesCampeonato::Analizar(
        {"championship", "--car", "1", "--manager", "aggressive", "--seasons", "3", "--policy", "none"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->gerente.nombre, "aggressive");
    EXPECT_EQ(o->temporadas, 3);
    EXPECT_EQ(o->politica, "none");
    o = OpcionesCampeonato::Analizar({"championship", "--car", "1"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->gerente.Inactiva()) << "no manager by default";
    const std::pair<std::vector<std::string>, const char*> malas[] = {
        {{"championship", "--car", "0", "--manager", "greedy"}, "--manager"},
        {{"championship", "--car", "0", "--seasons", "0"}, "--seasons"},
        {{"championship", "--car", "0", "--seasons", "2", "--races", "3"}, "excludes"},
        {{"championship", "--car", "0", "--policy", "fast"}, "--policy"},
    };
    for (const auto& [args, mensaje] : malas) {
        EXPECT_FALSE(OpcionesCampeonato::Analizar(args, error)) << mensaje;
        EXPECT_NE(error.find(mensaje), std::string::npos) << error;
    }
    for (const std::string& nombre : PoliticaGerente::Nombres())
        EXPECT_EQ(PoliticaGerente::Buscar(nombre)->Inactiva(), nombre == "none") << nombre;
}

// With the money for exactly one upgrade above its reserve, `balanced` buys it through the car
// development scene, once; the report and the store agree, and a second run gives the same report.
TEST_F(GerenteEquipoPrueba, CompraLaUnicaMejoraAlAlcanceUnaVezYEsDeterminista) {
    const PoliticaGerente balanced = *PoliticaGerente::Buscar("balanced");
    TemporaryDirectory a, b;
    CarreraConUnaMejora(a.path(), balanced.reserva + kPrecioMejora);
    CarreraConUnaMejora(b.path(), balanced.reserva + kPrecioMejora);
    Json primera = Correr(a.path(), balanced, 2);
    EXPECT_EQ(primera, Correr(b.path(), balanced, 2)) << "two runs of the same inputs";

    std::vector<Json> mejoras = ComprasDe(primera, "car_development");
    ASSERT_EQ(mejoras.size(), 1u) << primera["races"][1]["purchases"];
    EXPECT_EQ(mejoras[0]["item"], "aerodynamics");
    EXPECT_EQ(mejoras[0]["level_after"], kNivelAerodinamica + 1);
    EXPECT_EQ(mejoras[0]["price"], kPrecioMejora);
    EXPECT_EQ(primera["spent"]["car_development"], kPrecioMejora);
    // The money the race started with is what the last purchase before it left.
    const Json& antes = primera["races"][0]["purchases"];
    ASSERT_FALSE(antes.empty());
    EXPECT_EQ(antes.back()["money_after"], primera["races"][0]["money_before"]);
    Carrera guardado = Guardado(a.path());
    EXPECT_EQ(guardado.nivel_aerodinamica, kNivelAerodinamica + 1);
    const Json& ultima = primera["races"][1];
    EXPECT_EQ(guardado.dinero, ultima["money_after"]);
    ASSERT_EQ(primera["seasons"].size(), 1u);
    EXPECT_EQ(primera["seasons"][0]["races"], 2);
}

// A manager allowed one unit into debt presses the upgrade's button one unit short of its price:
// the scene refuses it, and neither the report nor the store shows a purchase.
TEST_F(GerenteEquipoPrueba, UnaCompraQueLaEscenaRechazaNoDejaRastro) {
    PoliticaGerente solo_mejoras{"test", -1, 0, kPrecioMejora, false, false, std::nullopt, false};
    TemporaryDirectory dir;
    CarreraConUnaMejora(dir.path(), kPrecioMejora - 1);
    Json informe = Correr(dir.path(), solo_mejoras, 1);
    ASSERT_EQ(informe["races"].size(), 1u);
    EXPECT_TRUE(informe["races"][0]["purchases"].empty()) << informe["races"][0]["purchases"];
    EXPECT_EQ(informe["races"][0]["money_before"], kPrecioMejora - 1);
    EXPECT_TRUE(informe["spent"].empty());
    // The manager did go to the upgrades: the scene, not the manager, said no.
    const Json& escenas = informe["races"][0]["scenes"];
    EXPECT_NE(std::find(escenas.begin(), escenas.end(), "EscenaDesarrolloCoche"), escenas.end());
    EXPECT_EQ(Guardado(dir.path()).nivel_aerodinamica, kNivelAerodinamica);
}
