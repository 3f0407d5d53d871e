/*
 * Checks that the skilled policy can be chosen on the race and championship command lines, and
 * that a seeded race under it repeats exactly. The second test runs the same line twice in-process
 * and compares the JSON reports as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/PreferenceStore.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

namespace {
// Splits on whitespace alone, with no quoting, so an argument cannot hold a space.
std::vector<std::string> Argumentos(const std::string& linea) {
    std::istringstream in(linea);
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

// A rejected line returns an empty string; two of those would compare equal, so the EXPECT_TRUE is
// what fails the test.
std::string Correr(const std::string& linea) {
    std::string error;
    auto opciones = OpcionesSimulacion::Analizar(Argumentos(linea), error);
    EXPECT_TRUE(opciones) << error;
    if (!opciones) return {};
    InformeCarrera informe;
    EXPECT_EQ(SimuladorCarrera::Ejecutar(*opciones, informe, error), 0) << error;
    return informe.AJson();
}
}  // namespace

TEST(PoliticaHabil, SeEligeEnLaLineaDeOrdenes) {
    std::string error;
    auto carrera = OpcionesSimulacion::Analizar(Argumentos("race --car 0 --policy skilled"), error);
    ASSERT_TRUE(carrera) << error;
    // The race options hold the policy as an enum value, the championship options as text.
    EXPECT_EQ(carrera->politica, OpcionesSimulacion::Politica::habil);
    auto campeonato =
        OpcionesCampeonato::Analizar(Argumentos("championship --car 1 --policy skilled"), error);
    ASSERT_TRUE(campeonato) << error;
    EXPECT_EQ(campeonato->politica, "skilled");
    auto por_defecto = OpcionesCampeonato::Analizar(Argumentos("championship --car 1"), error);
    ASSERT_TRUE(por_defecto) << error;
    EXPECT_EQ(por_defecto->politica, "auto");
    EXPECT_FALSE(OpcionesCampeonato::Analizar(Argumentos("championship --car 1 --policy fast"), error));
    EXPECT_NE(error.find("--policy"), std::string::npos) << error;
}

TEST(PoliticaHabil, LaMismaSemillaDaElMismoInforme) {
    // SetCurrent hands back the store it replaces, kept here to be restored at the end.
    auto tienda = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    const std::string linea = "race --car 0 --race 7 --seed 3 --policy skilled --json";
    std::string primera = Correr(linea);
    EXPECT_EQ(primera, Correr(linea));
    engine::PreferenceStore::SetCurrent(std::move(tienda));
}
