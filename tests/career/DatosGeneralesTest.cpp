/*
 * Checks the career-wide data: the race calendar, the championship reset, the training lap tables
 * and the race hand-over. Laps, scene and circuit name depend on the selected car, so the calendar
 * tests select a car before they ask for them. Race counters and points live in the store, while
 * the training tables and the hand-over are process-wide values that outlast a single test. The
 * TearDown here therefore puts those back, and the test of the per-run starting values counts on
 * it.
 */
#include <gtest/gtest.h>

#include "CareerStoreFixture.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"

class DatosGeneralesTest : public CareerStoreFixture {
protected:
    // Runs its own resets before the fixture's tear-down. Without them a changed lap count,
    // training circuit or lap table would carry over into the next test of the same process.
    void TearDown() override {
        DatosGenerales::traspaso.Reset();
        DatosGenerales::indice_circuito_entrenamiento = 0;
        DatosGenerales::LimpiarDatosEntrenamiento();
        CareerStoreFixture::TearDown();
    }
};

TEST_F(DatosGeneralesTest, LapsSceneAndCircuitFollowTheSelectedCarsCalendar) {
    struct Case {
        int coche, carrera, vueltas;
        const char* escena;
        const char* nombre;
    };
    // The same race number gives different laps per car: race 0 is 10 laps for car 0 and 15 for
    // car 1. Cars 0 and 1 share scenes 0 to 23, while the calendar of car 2 lies 24 scenes further
    // on, so its race 5 is EscenaJuego_29.
    const Case cases[] = {
        {0, 0, 10, "EscenaJuego_0", "Australia"},  {1, 0, 15, "EscenaJuego_0", "Australia"},
        {2, 0, 6, "EscenaJuego_24", "Barein"},     {2, 5, 5, "EscenaJuego_29", "España"},
        {1, 7, 7, "EscenaJuego_7", "Singapur"},    {1, 5, 13, "EscenaJuego_5", "G. Bretaña"},
        {0, 23, 6, "EscenaJuego_23", "Argentina"}, {2, 23, 6, "EscenaJuego_47", "Abu Dabi"},
        {2, 21, 7, "EscenaJuego_45", "Tuquía"},    {2, 17, 9, "EscenaJuego_41", "Japón"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.coche << " race " << c.carrera);
        DatosCoches::SetCocheSeleccionado(c.coche);
        DatosGenerales::SetCarreraActual(c.carrera, c.coche);
        DatosGenerales::EstablecerVueltasCarrera(c.carrera);
        EXPECT_EQ(DatosGenerales::GetNumeroVueltasCircuito(), c.vueltas);
        EXPECT_EQ(DatosGenerales::CarreraACargar(), c.escena);
        EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(c.carrera), c.nombre);
        DatosGenerales::SetCircuitoEntrenamiento(c.carrera);
        EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), c.escena);
    }
}

// A stored race counter or circuit index outside the calendar must still name a real race scene
// and never read outside the tables.
TEST_F(DatosGeneralesTest, OutOfCalendarIndicesStayOnTheCalendar) {
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(-3, 0);
    EXPECT_EQ(DatosGenerales::CarreraACargar(), "EscenaJuego_0");
    // 24 is the counter of a finished championship, one past the last race, and still loads scene
    // 23.
    DatosGenerales::SetCarreraActual(24, 0);
    EXPECT_EQ(DatosGenerales::CarreraACargar(), "EscenaJuego_23");
    DatosGenerales::SetCarreraActual(1000, 0);
    EXPECT_EQ(DatosGenerales::CarreraACargar(), "EscenaJuego_23");
    DatosGenerales::EstablecerVueltasCarrera(-1);
    EXPECT_EQ(DatosGenerales::GetNumeroVueltasCircuito(), 10);
    EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(99), "Argentina");
    DatosCoches::SetCocheSeleccionado(2);
    // The index is brought to 0 first and the shift of 24 for car 2 is added after, which gives
    // scene 24 and not 17.
    DatosGenerales::SetCircuitoEntrenamiento(-7);
    EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), "EscenaJuego_24");
    // An unknown selected car counts as car 0.
    DatosCoches::SetCocheSeleccionado(9);
    EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
    DatosGenerales::SetDificultad(7);
    EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
    DatosGenerales::SetDificultad(-1);
    EXPECT_EQ(DatosGenerales::GetDificultad(), 0);
}

TEST_F(DatosGeneralesTest, ResettingAChampionshipClearsOnlyThatCar) {
    for (int c = 0; c < 3; ++c) {
        DatosGenerales::SetCarreraActual(24, c);
        // 1 + r + j runs from 1 to 43 and is never 0, so a zero found afterwards can only come
        // from the reset.
        for (int r = 0; r < 20; ++r)
            for (int j = 0; j < 24; ++j) DatosGenerales::SetPuntuacionCircuito(r, j, c, 1 + r + j);
    }
    DatosGenerales::SetDinero(777);
    DatosGenerales::campeonato_ganado = true;
    // A reset that wrote a wrong key name would add an entry and change this count.
    std::size_t keys_before = store().size();

    DatosGenerales::ReiniciarCampeonato(1);

    EXPECT_FALSE(DatosGenerales::campeonato_ganado);
    EXPECT_EQ(store().size(), keys_before) << "the reset writes existing keys only";
    EXPECT_EQ(DatosGenerales::GetCarreraActual(1), 0);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 24);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(2), 24);
    EXPECT_EQ(DatosGenerales::GetDinero(), 777);
    for (int r = 0; r < 20; ++r)
        for (int j = 0; j < 24; ++j) {
            // Read by raw key with -1 as the default, so that a missing entry fails instead of
            // passing as 0.
            ASSERT_EQ(store().GetInt("PUNTUACION_PLAYER_" + std::to_string(r) + "_CIRCUITO_" +
                                         std::to_string(j) + "_COCHE_1",
                                     -1),
                      0);
            ASSERT_EQ(DatosGenerales::GetPuntuacionCircuito(r, j, 0), 1 + r + j);
            ASSERT_EQ(DatosGenerales::GetPuntuacionCircuito(r, j, 2), 1 + r + j);
        }
    Reopen();
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(19, 23, 1), 0);
}

TEST_F(DatosGeneralesTest, AResetOnAnEmptyStoreWritesAll481Keys) {
    DatosGenerales::ReiniciarCampeonato(2);
    EXPECT_EQ(store().size(), 481u);  // 20 x 24 points and the race counter
    EXPECT_TRUE(store().Find("PUNTUACION_PLAYER_0_CIRCUITO_0_COCHE_2"));
    EXPECT_TRUE(store().Find("PUNTUACION_PLAYER_19_CIRCUITO_23_COCHE_2"));
    EXPECT_TRUE(store().Find("NumeroCarreraActual_Coche2"));
}

TEST_F(DatosGeneralesTest, TrainingTablesRecordLapsZeroToNineteenOnly) {
    // The time goes to its own array; the lap number and the five values after the time form the
    // row of six, here 19, 4, 0, 1, 2, 0.
    DatosGenerales::GuardarDatosVueltaEntrenamiento(19, 81.5f, 4, 0, 1, 2, 0);
    DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 90.25f, 1, 2, 2, 2, 2);
    // Taken after two valid laps, so a stray write from lap 20 or -1 would show as a difference.
    auto before_tiempos = DatosGenerales::array_tiempos_entrenamiento;
    auto before_matriz = DatosGenerales::matriz_datos_entrenamiento;
    DatosGenerales::GuardarDatosVueltaEntrenamiento(20, 1.0f, 0, 0, 0, 0, 0);
    DatosGenerales::GuardarDatosVueltaEntrenamiento(-1, 1.0f, 0, 0, 0, 0, 0);
    EXPECT_EQ(DatosGenerales::array_tiempos_entrenamiento, before_tiempos);
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento, before_matriz);

    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[19], (std::array<int, 6>{19, 4, 0, 1, 2, 0}));
    EXPECT_EQ(DatosGenerales::array_tiempos_entrenamiento[19], 81.5f);
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[0], (std::array<int, 6>{0, 1, 2, 2, 2, 2}));
    // Laps not driven keep the placeholders: -1 in all six columns and a time of 300.
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[1], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(DatosGenerales::array_tiempos_entrenamiento[1], 300.0f);

    DatosGenerales::LimpiarDatosEntrenamiento();
    for (int l = 0; l < 20; ++l) {
        EXPECT_EQ(DatosGenerales::array_tiempos_entrenamiento[l], 300.0f);
        EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[l],
                  (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    }
}

// Uses no fixture and sets nothing, so it holds only while earlier tests in the same process put
// back what they change.
TEST(DatosGeneralesTablas, PerRunStartingValues) {
    EXPECT_EQ(DatosGenerales::modo, TipoModo::carrera);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar);
    EXPECT_EQ(DatosGenerales::clima, Clima::soleado);
    EXPECT_EQ(DatosGenerales::record_pitstop, 10.0f);
    EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 2);
    EXPECT_TRUE(DatosGenerales::reproducir_musica_menus);
    EXPECT_EQ(DatosGenerales::rotacion_camara_menus, engine::Quaternion::Identity());
}

// The scenes write the hand-over through DatosGenerales' names; one Reset() clears all of it.
TEST(DatosGeneralesTablas, TheRaceHandOverResetsAsAFreshStart) {
    DatosGenerales::modo = TipoModo::entrenamiento;
    DatosGenerales::numero_vueltas_circuito = 9;
    DatosGenerales::abandonar_carrera = true;
    DatosGenerales::posicion_player_ultima_carrera = 7;
    DatosGenerales::mejor_tiempo_vuelta = 81.5f;
    DatosGenerales::campeonato_ganado = true;
    // A value written under one name is read through the other, so both stand for the same
    // storage, and resetting traspaso reaches the names the scenes use.
    EXPECT_EQ(DatosGenerales::traspaso.modo, TipoModo::entrenamiento);
    EXPECT_EQ(DatosGenerales::traspaso.posicion_player_ultima_carrera, 7);
    EXPECT_EQ(DatosGenerales::traspaso.mejor_tiempo_vuelta, 81.5f);

    DatosGenerales::traspaso.Reset();
    EXPECT_EQ(DatosGenerales::modo, TipoModo::carrera);
    EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 2);
    EXPECT_FALSE(DatosGenerales::abandonar_carrera);
    EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, 0);
    EXPECT_EQ(DatosGenerales::mejor_tiempo_vuelta, 0.0f);
    EXPECT_FALSE(DatosGenerales::campeonato_ganado);
}
