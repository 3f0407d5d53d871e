/*
 * Feeds hand-worked rows to the static speed calculation and compares each result with the speed
 * written in the row. Calcular unpacks a row into the call, and the single loop at the end walks
 * the whole table. No engine or scene is set up, so adding a case means adding a row with its
 * inputs, its expected speed and a text that tells it apart.
 */
#include <gtest/gtest.h>

#include "race/ModificadorVelocidadVehiculos.h"

namespace {
using C = TipoConduccion;
using N = TipoNeumatico;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): fields in the order of the call's arguments.
struct Caso {
    const char* que;
    float base;
    bool fallo;
    C conduccion;
    N neumatico;
    float mantenimiento;
    float neumaticos;
    float gasolina;
    bool seca;
    float esperado;
};

float Calcular(const Caso& c) {
    return ModificadorVelocidadVehiculos::CalcularVelocidad(
        c.base, c.fallo, c.conduccion, c.neumatico, c.mantenimiento, c.neumaticos, c.gasolina, c.seca);
}
}  // namespace

TEST(ModificadorVelocidadVehiculos, TablaDelModeloDeVelocidad) {
    // Balanced style on dry super-softs leaves the base unchanged, so most rows at 70 show one
    // loss by itself. Hards in the wet add two: 10 for a dry compound on a wet track and their
    // usual 3, giving 57. The last two rows leave the 50 to 80 band: 90 + 1 = 91 is held at 80,
    // and 45 - 1 - 3 = 41 is raised to 50.
    const Caso casos[] = {
        {"soft dry push", 78, false, C::apretar, N::super_blandos, 0, 100, 100, true, 79},
        {"soft wet push", 78, false, C::apretar, N::super_blandos, 0, 100, 100, false, 69},
        {"failed engine whatever the base", 78, true, C::apretar, N::super_blandos, 0, 100, 100, true, 50},
        {"failed engine on a slow base", 40, true, C::conservador, N::duros, 0, 100, 100, true, 50},
        {"tyres exactly 20: no loss", 70, false, C::equilibrado, N::super_blandos, 0, 20.0f, 100, true, 70},
        {"tyres 19.9: -5", 70, false, C::equilibrado, N::super_blandos, 0, 19.9f, 100, true, 65},
        {"tyres exactly 5: -5", 70, false, C::equilibrado, N::super_blandos, 0, 5.0f, 100, true, 65},
        {"tyres 4.9: -10", 70, false, C::equilibrado, N::super_blandos, 0, 4.9f, 100, true, 60},
        {"fuel 2.0 costs 30 (then clamped)", 70, false, C::equilibrado, N::super_blandos, 0, 100, 2.0f, true,
         50},
        {"fuel 2.1 costs nothing", 70, false, C::equilibrado, N::super_blandos, 0, 100, 2.1f, true, 70},
        {"maintenance loss", 70, false, C::equilibrado, N::super_blandos, 0.5f, 100, 100, true, 69.5f},
        {"conservative", 70, false, C::conservador, N::super_blandos, 0, 100, 100, true, 69},
        {"softs dry", 70, false, C::equilibrado, N::blandos, 0, 100, 100, true, 69},
        {"mediums dry", 70, false, C::equilibrado, N::medios, 0, 100, 100, true, 68},
        {"hards dry", 70, false, C::equilibrado, N::duros, 0, 100, 100, true, 67},
        {"intermediates dry", 70, false, C::equilibrado, N::lluvia_intermedios, 0, 100, 100, true, 65},
        {"extremes dry", 70, false, C::equilibrado, N::lluvia_extrema, 0, 100, 100, true, 50},
        {"hards wet", 70, false, C::equilibrado, N::duros, 0, 100, 100, false, 57},
        {"intermediates wet", 70, false, C::equilibrado, N::lluvia_intermedios, 0, 100, 100, false, 67},
        {"extremes wet", 70, false, C::equilibrado, N::lluvia_extrema, 0, 100, 100, false, 67},
        {"above the band", 90, false, C::apretar, N::super_blandos, 0, 100, 100, true, 80},
        {"below the band", 45, false, C::conservador, N::duros, 0, 100, 100, true, 50},
    };
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(Calcular(c), c.esperado) << c.que;
}
