/*
 * Checks the achievement rules at two levels. A table of just-short and just-met states goes
 * straight to Cumple with no stored career behind it, while the fixture tests write career figures
 * and compare the lists that Pendientes and Desbloquear give back. Pendientes answers without
 * changing anything, whereas Desbloquear also sets the flags, so a second call finds nothing left.
 * The career data is static and shared, so the fixture renews the store and resets the per-run
 * fields around each test. Not having retired is enough to earn achievement 0, which is why many
 * tests mark the career as retired first.
 */
#include "achievements/CondicionesLogros.h"

#include <gtest/gtest.h>

#include <functional>

#include "EscenaLogrosPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"

namespace {

// A career that meets no condition: a retirement, a fresh championship, nothing won or driven.
EstadoLogros Nada() {
    // The other fields keep the defaults of EstadoLogros, so those defaults must themselves meet
    // no condition. Retirement is the one that has to be set, because a finished race already
    // earns achievement 0.
    EstadoLogros e;
    e.abandono = true;
    return e;
}

// Both functions are applied to a Nada() state and touch a single field, so a failing row points
// at one condition.
struct Frontera {
    int logro;
    std::function<void(EstadoLogros&)> corto;   // one short of the condition
    std::function<void(EstadoLogros&)> exacto;  // the condition exactly met
};

// Most limits are inclusive, as with 99.99 miles failing and 100 passing. The speeds need one unit
// more than a round figure: 190 fails and 191 passes. The pit stop runs the other way, since a
// lower time is better: 5.01 fails and 5.0 passes.
const std::vector<Frontera>& Fronteras() {
    static const std::vector<Frontera> casos = {
        {0, [](auto& e) { e.abandono = true; }, [](auto& e) { e.abandono = false; }},
        {1, [](auto& e) { e.carrera_actual = 23; }, [](auto& e) { e.carrera_actual = 24; }},
        {2, [](auto& e) { e.millas = 99.99f; }, [](auto& e) { e.millas = 100.0f; }},
        {3, [](auto& e) { e.millas = 499.99f; }, [](auto& e) { e.millas = 500.0f; }},
        {4, [](auto& e) { e.millas = 999.99f; }, [](auto& e) { e.millas = 1000.0f; }},
        {5, [](auto& e) { e.millas = 9999.99f; }, [](auto& e) { e.millas = 10000.0f; }},
        {6, [](auto& e) { e.millas = 99999.0f; }, [](auto& e) { e.millas = 100000.0f; }},
        {7, [](auto& e) { e.carreras_ganadas = 0; }, [](auto& e) { e.carreras_ganadas = 1; }},
        {8, [](auto& e) { e.carreras_ganadas = 9; }, [](auto& e) { e.carreras_ganadas = 10; }},
        {9, [](auto& e) { e.carreras_ganadas = 99; }, [](auto& e) { e.carreras_ganadas = 100; }},
        {10, [](auto& e) { e.carreras_ganadas = 499; }, [](auto& e) { e.carreras_ganadas = 500; }},
        {11, [](auto& e) { e.ganadas_campeonato = 3; }, [](auto& e) { e.ganadas_campeonato = 4; }},
        {12, [](auto& e) { e.ganadas_campeonato = 7; }, [](auto& e) { e.ganadas_campeonato = 8; }},
        {13, [](auto& e) { e.ganadas_campeonato = 15; }, [](auto& e) { e.ganadas_campeonato = 16; }},
        {14, [](auto& e) { e.campeonatos_ganados = 0; }, [](auto& e) { e.campeonatos_ganados = 1; }},
        {15, [](auto& e) { e.campeonatos_ganados = 2; }, [](auto& e) { e.campeonatos_ganados = 3; }},
        {16, [](auto& e) { e.campeonatos_ganados = 9; }, [](auto& e) { e.campeonatos_ganados = 10; }},
        {17, [](auto& e) { e.mejoras_minimas = 11; }, [](auto& e) { e.mejoras_minimas = 12; }},
        {18, [](auto& e) { e.record_pitstop = 5.01f; }, [](auto& e) { e.record_pitstop = 5.0f; }},
        {19, [](auto& e) { e.velocidad = 190; }, [](auto& e) { e.velocidad = 191; }},
        {20, [](auto& e) { e.velocidad = 200; }, [](auto& e) { e.velocidad = 201; }},
        {21, [](auto& e) { e.velocidad = 220; }, [](auto& e) { e.velocidad = 221; }},
        {22, [](auto& e) { e.velocidad = 230; }, [](auto& e) { e.velocidad = 231; }},
        {23, [](auto& e) { e.velocidad = 250; }, [](auto& e) { e.velocidad = 251; }},
    };
    return casos;
}

TEST(CondicionesLogros, EachConditionAtItsBoundary) {
    // Checked before the loop, because an achievement without a row would otherwise go untested
    // with no failure to show it.
    ASSERT_EQ(Fronteras().size(), static_cast<std::size_t>(CondicionesLogros::numero_logros));
    for (const Frontera& f : Fronteras()) {
        // Two separate states, so that the change made by corto cannot help or hide the one made
        // by exacto.
        EstadoLogros corto = Nada(), exacto = Nada();
        f.corto(corto);
        f.exacto(exacto);
        EXPECT_FALSE(CondicionesLogros::Cumple(f.logro, corto)) << "achievement " << f.logro << " one short";
        EXPECT_TRUE(CondicionesLogros::Cumple(f.logro, exacto))
            << "achievement " << f.logro << " exactly met";
    }
}

TEST(CondicionesLogros, NothingEarnedMeetsNothingAndBadIndicesNever) {
    // The retirement flag is left at its default, which has to mean a finished race for
    // achievement 0 to be met below.
    EstadoLogros lleno;
    lleno.carrera_actual = 24, lleno.millas = 1e6f, lleno.carreras_ganadas = 1000,
    lleno.ganadas_campeonato = 24;
    // One stop of 1 second and a speed of 300 clear the strictest limits, 5.0 and 251, and so the
    // looser speed steps too.
    lleno.campeonatos_ganados = 50, lleno.mejoras_minimas = 12, lleno.record_pitstop = 1,
    lleno.velocidad = 300;
    for (int a = 0; a < CondicionesLogros::numero_logros; ++a) {
        EXPECT_FALSE(CondicionesLogros::Cumple(a, Nada())) << a;
        EXPECT_TRUE(CondicionesLogros::Cumple(a, lleno)) << a;
    }
    // Valid indices run from 0 to 23. Both neighbours of that range must answer false even for a
    // state that meets every condition.
    EXPECT_FALSE(CondicionesLogros::Cumple(-1, lleno));
    EXPECT_FALSE(CondicionesLogros::Cumple(24, lleno));
}

using CondicionesLogrosCarrera = EscenaLogrosPrueba;

TEST_F(CondicionesLogrosCarrera, MilesUnlockOnlyTheNextStepAndFlagsAreSetOnce) {
    // The second argument is the car, not a value: these calls mark the achievements as already
    // unlocked for car 0. Achievement 0 is among them because the fixture leaves the career not
    // retired.
    for (int a : {0, 2, 3, 4}) DatosEstadisticos::SetLogrosDesbloqueados(a, 0);
    // 10500 miles meets steps 2 to 5 (100, 500, 1000 and 10000) but not step 6 at 100000. With 2,
    // 3 and 4 already flagged, 5 is the one left.
    DatosEstadisticos::SetMillasRealizadas(10500.0f, 0);
    EXPECT_EQ(CondicionesLogros::Pendientes(0), std::vector<int>{5});
    EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(5, 0)) << "asking changes nothing";
    EXPECT_EQ(CondicionesLogros::Desbloquear(0), std::vector<int>{5});
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(5, 0));
    EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(6, 0));
    // The condition for 5 still holds, but its flag is now set, so it is not reported twice.
    EXPECT_TRUE(CondicionesLogros::Desbloquear(0).empty());
}

TEST_F(CondicionesLogrosCarrera, RetirementSkipsTheFirstButNotTheOthers) {
    DatosGenerales::abandonar_carrera = true;
    DatosEstadisticos::SetCarrerasGanadasTotales(1, 0);
    // 231 reaches the steps at 191, 201, 221 and 231 but not 251, giving 19 to 22. The single win
    // adds 7.
    DatosEstadisticos::SetVelocidadMaximaconseguida(231, 0);
    EXPECT_EQ(CondicionesLogros::Pendientes(0), (std::vector<int>{7, 19, 20, 21, 22}));
}

TEST_F(CondicionesLogrosCarrera, ReadsTheFiguresOfTheGivenCarOnly) {
    // Value first, then car. Three titles give car 1 achievements 14 and 15, and race 24 gives it
    // 1, while car 0 has to stay empty.
    DatosEstadisticos::SetCampeonatosGanados(3, 1);
    DatosGenerales::SetCarreraActual(24, 1);
    DatosGenerales::abandonar_carrera = true;
    EXPECT_TRUE(CondicionesLogros::Pendientes(0).empty());
    EXPECT_EQ(CondicionesLogros::Pendientes(1), (std::vector<int>{1, 14, 15}));
}

TEST_F(CondicionesLogrosCarrera, UpgradesCountOnlyWhenAllEightCategoriesAreFull) {
    DatosGenerales::abandonar_carrera = true;
    // The arguments are car, category and level. Filling each category first leaves the one
    // lowered next as the sole reason for falling short.
    for (int m = 0; m < DatosCoches::numero_categorias_mejora; ++m)
        DatosCoches::SetMejorasDesbloqueadas(2, m, 12);
    // The state carries the lowest level of all categories, so a single 11 among twelves brings it
    // to 11, one below the 12 that achievement 17 asks for.
    DatosCoches::SetMejorasDesbloqueadas(2, 5, 11);
    EXPECT_EQ(CondicionesLogros::Leer(2).mejoras_minimas, 11);
    EXPECT_TRUE(CondicionesLogros::Pendientes(2).empty());
    DatosCoches::SetMejorasDesbloqueadas(2, 5, 12);
    EXPECT_EQ(CondicionesLogros::Pendientes(2), std::vector<int>{17});
}

TEST_F(CondicionesLogrosCarrera, FastPitStopOfThisRunCounts) {
    DatosGenerales::abandonar_carrera = true;
    // This record has no car index and lives in a static field. 4.8 is within the 5.0 limit, and
    // the fixture puts back 10.0 afterwards so that later tests do not earn 18 by accident.
    DatosGenerales::record_pitstop = 4.8f;
    EXPECT_EQ(CondicionesLogros::Pendientes(0), std::vector<int>{18});
}

}  // namespace
