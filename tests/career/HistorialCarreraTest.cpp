/*
 * Checks the lap-by-lap race history and the season summary read back from the store. A history is
 * first reset to a number of cars and then fed line crossings in the order in which they happen,
 * from which it works out places and gaps. The season test instead stores points, finances and the
 * race counter, and reads them back as one entry per race run.
 */
#include "career/HistorialCarrera.h"

#include <gtest/gtest.h>

#include <vector>

#include "CareerStoreFixture.h"
#include "career/DatosGenerales.h"
#include "career/DatosTemporada.h"

namespace {
using T = TipoNeumatico;

// One crossing of the line. tiempo is the race time so far, and paradas counts the stops made so
// far, not those of this lap.
struct Cruce {
    int coche;
    float tiempo;
    int paradas;
    T neumaticos = T::medios;
};

// Three cars over three laps: car 2 leads lap 1, car 0 takes over after car 2 pits on lap 2;
// car 1 stops on lap 3 and changes to the hard compound.
const std::vector<Cruce> kCruces = {
    {2, 60.0f, 0},  {0, 60.5f, 0},  {1, 61.0f, 0},             // lap 1
    {0, 120.2f, 0}, {1, 121.0f, 0}, {2, 128.0f, 1},            // lap 2
    {0, 180.0f, 0}, {2, 186.5f, 1}, {1, 190.0f, 1, T::duros},  // lap 3
};

HistorialCarrera Registrar(const std::vector<Cruce>& cruces) {
    HistorialCarrera h;
    h.Reiniciar(3);
    for (const Cruce& c : cruces) h.RegistrarVuelta(c.coche, c.tiempo, c.neumaticos, c.paradas);
    return h;
}

TEST(HistorialCarreraTest, EachLapRecordsPlaceGapStopAndTyresInCrossingOrder) {
    struct Caso {
        int coche, vuelta, posicion;
        float diferencia;
        bool boxes;
        T neumaticos;
    };
    // Car 2 ends lap 2 at 128.0 against 120.2 for the first car over the line, a gap of 7.8. Its
    // stop count rises from 0 to 1 there, so boxes is set; on lap 3 the count stays 1 and boxes is
    // false.
    const Caso casos[] = {
        {2, 1, 1, 0.0f, false, T::medios}, {0, 1, 2, 0.5f, false, T::medios},
        {0, 2, 1, 0.0f, false, T::medios}, {2, 2, 3, 7.8f, true, T::medios},
        {2, 3, 2, 6.5f, false, T::medios}, {1, 3, 3, 10.0f, true, T::duros},
    };
    HistorialCarrera h = Registrar(kCruces);
    for (const Caso& c : casos) {
        SCOPED_TRACE("car " + std::to_string(c.coche) + " lap " + std::to_string(c.vuelta));
        const auto& v = h.VueltasCoche(c.coche).at(static_cast<std::size_t>(c.vuelta - 1));
        EXPECT_EQ(v.vuelta, c.vuelta);
        EXPECT_EQ(v.posicion, c.posicion);
        EXPECT_NEAR(v.diferencia, c.diferencia, 1e-3f);
        EXPECT_EQ(v.boxes, c.boxes);
        EXPECT_EQ(v.neumaticos, c.neumaticos);
    }
    EXPECT_EQ(h.VueltasLider(), 3);
}

TEST(HistorialCarreraTest, ARetiredCarsLineEndsAndTheOthersRankWithoutIt) {
    HistorialCarrera h = Registrar({kCruces.begin(), kCruces.begin() + 3});
    h.RegistrarAbandono(1);
    // The crossings of car 1 on laps 2 and 3 are still fed in and must be ignored, which is why it
    // stays at one lap.
    for (auto it = kCruces.begin() + 3; it != kCruces.end(); ++it)
        h.RegistrarVuelta(it->coche, it->tiempo, it->neumaticos, it->paradas);
    ASSERT_EQ(h.VueltasCompletadas(1), 1);
    EXPECT_TRUE(h.VueltasCoche(1).back().abandono);
    EXPECT_TRUE(h.Abandonado(1));
    // Laps 2 and 3 rank the two cars still running 1 and 2.
    for (int vuelta : {2, 3}) {
        std::vector<int> posiciones;
        for (int coche : {0, 2}) posiciones.push_back(h.VueltasCoche(coche)[vuelta - 1].posicion);
        std::sort(posiciones.begin(), posiciones.end());
        EXPECT_EQ(posiciones, (std::vector<int>{1, 2})) << "lap " << vuelta;
    }
}

TEST(HistorialCarreraTest, RainMarksTheLapTheLeaderIsRunningAndUnknownCarsChangeNothing) {
    HistorialCarrera h;
    h.Reiniciar(2);
    // The mark goes to the lap after the leader's last completed one: none done gives lap 1, two
    // done give lap 3.
    h.MarcarLluvia();  // during lap 1
    h.RegistrarVuelta(0, 50.0f, T::blandos, 0);
    h.RegistrarVuelta(5, 51.0f, T::blandos, 0);
    h.RegistrarVuelta(-1, 51.0f, T::blandos, 0);
    h.RegistrarVuelta(0, 100.0f, T::blandos, 0);
    h.MarcarLluvia();  // during lap 3
    EXPECT_TRUE(h.Lluvia(1));
    EXPECT_FALSE(h.Lluvia(2));
    EXPECT_TRUE(h.Lluvia(3));
    EXPECT_FALSE(h.Lluvia(0));
    EXPECT_EQ(h.VueltasCompletadas(1), 0);
    EXPECT_TRUE(h.VueltasCoche(7).empty());
}

class DatosTemporadaTest : public CareerStoreFixture {};

TEST_F(DatosTemporadaTest, PointsAddUpRaceByRaceAndOldRacesHaveNoMoney) {
    const int coche = 1;
    DatosGenerales::SetPuntuacionCircuito(0, 0, coche, 10);
    DatosGenerales::SetPuntuacionCircuito(3, 0, coche, 25);
    DatosGenerales::SetPuntuacionCircuito(0, 1, coche, 18);
    DatosGenerales::SetPuntuacionCircuito(0, 2, coche, 99);  // not run yet: past the counter
    // A counter of 2 means that races 0 and 1 have been run, so the season has two entries and the
    // 99 points stay out.
    DatosGenerales::SetCarreraActual(2, coche);
    DatosTemporada::GuardarFinanzas(1, coche, 61000, 15000, 4000);
    auto temporada = DatosTemporada::Leer(coche);
    ASSERT_EQ(temporada.size(), 2u);
    EXPECT_EQ(temporada[0].puntos_acumulados[0], 10);
    // 10 + 18 = 28 for driver 0; driver 3 scored nothing in race 1 and keeps 25, so the ranking
    // below is 0, 3.
    EXPECT_EQ(temporada[1].puntos_acumulados[0], 28);
    EXPECT_EQ(temporada[1].puntos_acumulados[3], 25);
    EXPECT_FALSE(temporada[0].con_finanzas);
    EXPECT_TRUE(temporada[1].con_finanzas);
    EXPECT_EQ(temporada[1].dinero_despues, 61000);
    EXPECT_EQ(temporada[1].ingresos, 15000);
    EXPECT_EQ(temporada[1].gastos, 4000);
    EXPECT_EQ(DatosTemporada::Primeros(temporada, 2), (std::vector<int>{0, 3}));
    // An empty season still gives as many entries as were asked for.
    EXPECT_EQ(DatosTemporada::Primeros({}, 3).size(), 3u);
}
}  // namespace
