/*
 * Checks the arithmetic of ModeloVelocidad by calling its functions directly, with no engine or
 * scene. Calcular turns a row of plain values into a Condicion, and both the table of fixed cases
 * and the sweep over bases go through it to VelocidadObjetivo. The other tests cover the terms
 * around the target: the sum that makes the base, the catch-up term and the braking term. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>

#include "race/ModeloVelocidad.h"

namespace {
using C = TipoConduccion;
using N = TipoNeumatico;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): fields in the order the cases read.
struct Caso {
    // Names the row in the failure message; Calcular does not read it.
    const char* que;
    float base;
    bool fallo;
    C conduccion;
    N neumatico;
    float mantenimiento;
    // The loss comes in steps: 20 loses nothing, 19.9 and 5 both lose 5, and 4.9 loses 10.
    float neumaticos;
    // At 2.0 the loss of 30 already applies, while at 2.1 there is none.
    float gasolina;
    bool seca;
    float esperado;
};

// Fills the condition field by field, so the order of the fields in Condicion does not matter to
// the rows.
float Calcular(const Caso& c) {
    ModeloVelocidad::Condicion condicion;
    condicion.velocidad_base = c.base;
    condicion.fallo_motor = c.fallo;
    condicion.conduccion = c.conduccion;
    condicion.neumatico = c.neumatico;
    condicion.reduccion_mal_mantenimiento = c.mantenimiento;
    condicion.estado_neumaticos = c.neumaticos;
    condicion.gasolina = c.gasolina;
    condicion.pista_seca = c.seca;
    return ModeloVelocidad::VelocidadObjetivo(condicion);
}
}  // namespace

// Losses add up before the result is held to 50..80: a base of 95 with tyres at 4 and fuel at 1
// gives 95 - 10 - 30 = 55, while 70 with fuel at 2 gives 40 and comes out as 50. A wet track takes
// 10 more from the dry compounds, so mediums fall from 68 to 58.
TEST(ModeloVelocidad, TablaDeLaVelocidadObjetivo) {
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
        {"fuel 2.0 costs 30 on a fast base", 88, false, C::equilibrado, N::super_blandos, 0, 100, 2.0f, true,
         58},
        {"fuel 2.1 costs nothing", 70, false, C::equilibrado, N::super_blandos, 0, 100, 2.1f, true, 70},
        {"worn tyres and no fuel add up", 95, false, C::equilibrado, N::super_blandos, 0, 4.0f, 1.0f, true,
         55},
        {"maintenance loss", 70, false, C::equilibrado, N::super_blandos, 0.5f, 100, 100, true, 69.5f},
        {"conservative", 70, false, C::conservador, N::super_blandos, 0, 100, 100, true, 69},
        {"softs dry", 70, false, C::equilibrado, N::blandos, 0, 100, 100, true, 69},
        {"mediums dry", 70, false, C::equilibrado, N::medios, 0, 100, 100, true, 68},
        {"hards dry", 70, false, C::equilibrado, N::duros, 0, 100, 100, true, 67},
        {"intermediates dry", 70, false, C::equilibrado, N::lluvia_intermedios, 0, 100, 100, true, 65},
        {"extremes dry", 70, false, C::equilibrado, N::lluvia_extrema, 0, 100, 100, true, 50},
        {"softs wet", 70, false, C::equilibrado, N::blandos, 0, 100, 100, false, 59},
        {"mediums wet", 70, false, C::equilibrado, N::medios, 0, 100, 100, false, 58},
        {"hards wet", 70, false, C::equilibrado, N::duros, 0, 100, 100, false, 57},
        {"intermediates wet", 70, false, C::equilibrado, N::lluvia_intermedios, 0, 100, 100, false, 67},
        {"extremes wet", 70, false, C::equilibrado, N::lluvia_extrema, 0, 100, 100, false, 67},
        {"exactly the top of the band", 79, false, C::apretar, N::super_blandos, 0, 100, 100, true, 80},
        {"above the band", 90, false, C::apretar, N::super_blandos, 0, 100, 100, true, 80},
        {"exactly the bottom of the band", 51, false, C::conservador, N::super_blandos, 0, 100, 100, true,
         50},
        {"below the band", 45, false, C::conservador, N::duros, 0, 100, 100, true, 50},
    };
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(Calcular(c), c.esperado) << c.que;
}

// Whatever the condition, the target stays in the band and never falls as the base rises.
TEST(ModeloVelocidad, ElObjetivoQuedaEnLaBandaYCreceConLaBase) {
    const std::array<N, 6> compuestos = {N::super_blandos,      N::blandos,       N::medios, N::duros,
                                         N::lluvia_intermedios, N::lluvia_extrema};
    for (N neumatico : compuestos)
        for (C conduccion : {C::conservador, C::equilibrado, C::apretar})
            for (bool seca : {true, false})
                for (float neumaticos : {0.0f, 10.0f, 100.0f})
                    for (float gasolina : {1.0f, 100.0f}) {
                        // Starts again for each combination: the one before ends at the top of the
                        // band, and the next begins at the bottom, which would look like a fall.
                        float anterior = 0.0f;
                        // Steps of 2.5 are exact in a float, so the loop does reach 200. The range
                        // runs past both ends of the band, so both limits come into play.
                        for (float base = 0.0f; base <= 200.0f; base += 2.5f) {
                            float v = Calcular({"", base, false, conduccion, neumatico, 0.7f, neumaticos,
                                                gasolina, seca, 0});
                            ASSERT_GE(v, ModeloVelocidad::kVelocidadMinima) << base;
                            ASSERT_LE(v, ModeloVelocidad::kVelocidadMaxima) << base;
                            ASSERT_GE(v, anterior) << base;
                            anterior = v;
                        }
                    }
}

// The team term is checked at three points on a straight line: 32 of 64 gives 0.5.
TEST(ModeloVelocidad, VelocidadBaseDelCampoSumaCadaTermino) {
    EXPECT_FLOAT_EQ(ModeloVelocidad::TerminoDesarrolloEquipo(0), 0.0f);
    EXPECT_FLOAT_EQ(ModeloVelocidad::TerminoDesarrolloEquipo(32), 0.5f);
    EXPECT_FLOAT_EQ(ModeloVelocidad::TerminoDesarrolloEquipo(64), 1.0f);
    EXPECT_FLOAT_EQ(ModeloVelocidad::TerminoMejoras(0), 0.0f);
    EXPECT_NEAR(ModeloVelocidad::TerminoMejoras(10), 0.51f, 1e-6f);

    const ModeloVelocidad::Base base{65.0f, 0.25f, 0.5f, 0.51f, -1.2f, -1.4f};
    EXPECT_NEAR(ModeloVelocidad::VelocidadBaseCampo(base), 65.0f + 0.25f + 0.5f + 0.51f - 1.2f - 1.4f, 1e-5f);
    // Each term on its own moves the base by its own amount.
    float ModeloVelocidad::Base::*terminos[] = {
        &ModeloVelocidad::Base::velocidad_base_inicio_coche,
        &ModeloVelocidad::Base::habilidades_piloto,
        &ModeloVelocidad::Base::desarrollo_equipo,
        &ModeloVelocidad::Base::mejoras_coche,
        &ModeloVelocidad::Base::modificador_velocidad_maxima,
        &ModeloVelocidad::Base::modificador_aceleracion,
    };
    for (auto termino : terminos) {
        // Relies on the defaults of Base adding up to zero, so that the one field set below is the
        // whole sum.
        ModeloVelocidad::Base solo;
        solo.*termino = 1.5f;
        EXPECT_FLOAT_EQ(ModeloVelocidad::VelocidadBaseCampo(solo), 1.5f);
    }
}

TEST(ModeloVelocidad, RecuperacionSegunDistanciaYDificultad) {
    struct CasoRecuperacion {
        int dificultad, player, coche;
        float esperado;
    };
    // A gap of 3 gives 0.4, 0.5 or 0.6 per unit by difficulty when the player leads, and -0.3,
    // -0.2 or -0.1 when the computer car leads. At difficulty 0, a car 10 ahead would get -3 and
    // is held at -2.
    const CasoRecuperacion casos[] = {
        {0, 103, 100, 1.2f},  {1, 103, 100, 1.5f},  {2, 103, 100, 1.8f},   // the player ahead
        {0, 100, 103, -0.9f}, {1, 100, 103, -0.6f}, {2, 100, 103, -0.3f},  // the computer car ahead
        {1, 100, 100, 0.0f},                                               // level
        {2, 105, 100, 3.0f},  {2, 110, 100, 3.0f},                         // held at 3
        {0, 100, 110, -2.0f}, {2, 100, 140, -2.0f},                        // held at -2
        {7, 103, 100, 1.8f},  {-1, 103, 100, 1.2f},                        // difficulty held to 0..2
    };
    for (const CasoRecuperacion& c : casos)
        EXPECT_NEAR(ModeloVelocidad::Recuperacion(c.dificultad, c.player, c.coche), c.esperado, 1e-5f)
            << "difficulty " << c.dificultad << " player " << c.player << " car " << c.coche;
}

// The three settings add to a fixed -40: -0.3 - 1.4 + 0.6 = -1.1 gives -41.1.
TEST(ModeloVelocidad, TerminoFrenadaDesdeLosAjustes) {
    EXPECT_FLOAT_EQ(ModeloVelocidad::TerminoFrenada(0.0f, 0.0f, 0.0f), -40.0f) << "a computer car";
    EXPECT_NEAR(ModeloVelocidad::TerminoFrenada(-0.3f, -1.4f, 0.6f), -41.1f, 1e-5f);
    EXPECT_NEAR(ModeloVelocidad::TerminoFrenada(1.0f, 0.5f, 0.25f), -38.25f, 1e-5f);
}
