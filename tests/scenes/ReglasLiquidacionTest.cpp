#include <gtest/gtest.h>

#include <memory>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/ResultadoPendiente.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/LiquidacionCarrera.h"

using L = LiquidacionCarrera;

namespace {
constexpr int kLogroCuatroVictorias = 11;
constexpr int kLogroOchoVictorias = 12;
constexpr int kLogroDieciseisVictorias = 13;

// A fresh in-memory career for each settlement of car 0.
class ReglasLiquidacion : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override {
        L::carrera_en_juego.reset();
        L::ultima_liquidacion.reset();
        DatosGenerales::traspaso.Reset();
        engine::PreferenceStore::SetCurrent(std::move(anterior_));
    }
    static void Nueva() {
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        L::carrera_en_juego.reset();
        L::ultima_liquidacion.reset();
    }
    // Settles a championship race (not the last) that the player won.
    static void Victoria() {
        DatosGenerales::traspaso.Reset();
        DatosGenerales::SetCarreraActual(3, 0);
        ResultadoPendiente::Guardar(0, 3);
        engine::Random azar(1);
        ASSERT_TRUE(L::Liquidar(azar).reservada);
    }

    std::unique_ptr<engine::PreferenceStore> anterior_;
};
}  // namespace

// The championship-wins counter counts a win while an achievement it leads to is still locked:
// below 4 for the 4-wins one, below 8 for the 8-wins one, up to 15 (so reaching 16) for the
// 16-wins one. Each bound, on both sides, with only that achievement still locked.
TEST_F(ReglasLiquidacion, TheWinsCounterStopsAtEachAchievementsBound) {
    struct Caso {
        int abierto;  // the one achievement still locked
        int ganadas;
        int despues;
    };
    const Caso casos[] = {
        {kLogroCuatroVictorias, 3, 4},      {kLogroCuatroVictorias, 4, 4},
        {kLogroOchoVictorias, 7, 8},        {kLogroOchoVictorias, 8, 8},
        {kLogroDieciseisVictorias, 14, 15}, {kLogroDieciseisVictorias, 15, 16},
        {kLogroDieciseisVictorias, 16, 16},
    };
    for (const Caso& c : casos) {
        Nueva();
        for (int logro : {kLogroCuatroVictorias, kLogroOchoVictorias, kLogroDieciseisVictorias})
            if (logro != c.abierto) DatosEstadisticos::SetLogrosDesbloqueados(logro, 0);
        DatosEstadisticos::SetCarrerasGanadasCampeonato(c.ganadas, 0);
        Victoria();
        EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasCampeonato(0), c.despues)
            << "achievement " << c.abierto << " locked, " << c.ganadas << " wins";
    }
}

// After each race every component in use has a chance of 1/3 to be worn, by 0 or 1 with equal
// chance: it loses one step with probability 1/6, never more. Counted over 1,000 training
// settlements of six components (6,000 draws) from one fixed seed stream: 1,000 steps expected,
// with a standard deviation near 29; the bound [880, 1120] (about 4 deviations) fails a chance of
// 1/5 (1,200) or 1/7 (857).
TEST_F(ReglasLiquidacion, MaintenanceWearsOneStepWithAChanceOfOneInSix) {
    DatosGenerales::modo = TipoModo::entrenamiento;
    DatosGenerales::indice_circuito_entrenamiento = 4;
    engine::Random azar(20240607);
    int perdidos = 0;
    for (int carrera = 0; carrera < 1000; ++carrera) {
        for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i)
            DatosCoches::SetEstadoMantenimiento(i, 10, 0);
        L::MarcarCarreraEnJuego(TipoModo::entrenamiento, 0, 4);
        ASSERT_TRUE(L::Liquidar(azar).reservada);
        for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i) {
            const int estado = DatosCoches::GetEstadoMantenimiento(i, 0);
            ASSERT_GE(estado, 9) << "one step at most per race";
            perdidos += 10 - estado;
        }
    }
    EXPECT_GE(perdidos, 880);
    EXPECT_LE(perdidos, 1120);
}

// A damaged race counter below 0 settles as the first race: its points count, and the counter
// moves on to the second race instead of staying outside the calendar for ever.
TEST_F(ReglasLiquidacion, ARaceCounterBelowZeroSettlesAsTheFirstRace) {
    for (int guardado : {-1, -2147483647 - 1}) {
        Nueva();
        DatosGenerales::modo = TipoModo::carrera;
        DatosGenerales::SetCarreraActual(guardado, 0);
        DatosGenerales::SetPuntuacionCircuito(0, 0, 0, 25);  // what the race stored for its winner
        DatosGenerales::posicion_player_ultima_carrera = 0;
        ResultadoPendiente::Guardar(0, 0);
        engine::Random azar(1);
        const L::Resultado r = L::Liquidar(azar);
        ASSERT_TRUE(r.reservada) << guardado;
        EXPECT_EQ(r.carrera, 0) << guardado;
        EXPECT_EQ(r.array_puntuaciones_totales[0], 25) << guardado;
        EXPECT_EQ(engine::PreferenceStore::Current().GetInt("NumeroCarreraActual_Coche0"), 1) << guardado;
    }
}
