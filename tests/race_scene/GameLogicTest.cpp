/*
 * Tests the race controller at two levels. ControladorPrueba builds a bare GameLogic with a
 * stopwatch and 20 disabled cars, whose distances or positions the tests write directly before
 * calling a method or stepping a frame. The CarreraCompleta tests instead run the real scene
 * through EscenaCarreraPrueba, one to the end of a race and one through two training laps.
 * Positions count from 0 for the leader, and car 0 is the player. Results are mostly read back
 * from static career data, so leftovers from one test can reach another unless they are reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/InstanciadorPlayers.h"
#include "scenes/Utilidades.h"

namespace {

// The race controller with 20 idle car agents whose lap distances the tests set by hand.
class ControladorPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is replaced and the shared state reset before the scene loads, so the
        // components start from a fresh career.
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        DatosGenerales::traspaso.Reset();
        Utilidades::cargando_escena = false;
        motor_.RegisterScene("s", [this](engine::Engine& e) {
            engine::GameObject* logica = e.CreateObject("GameLogic");
            g_ = logica->AddComponent<GameLogic>();
            g_->script_cronometro = logica->AddComponent<Cronometro>();
            for (int i = 0; i < 20; ++i) {
                engine::GameObject* o =
                    e.CreateObject(i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1));
                coches_[static_cast<std::size_t>(i)] = o->AddComponent<Coche>();
                // Disabled so that the cars do not drive themselves and the distances written by a
                // test stay as they are.
                coches_[static_cast<std::size_t>(i)]->SetEnabled(false);
            }
        });
        motor_.LoadScene("s");
        motor_.Step();
        // This small scene has no InstanciadorPlayers to supply the field, so the fixture hands
        // the cars to the controller itself.
        g_->array_scripts_coches_carrera = coches_;
    }
    void TearDown() override {
        Utilidades::cargando_escena = false;
        engine::PreferenceStore::SetCurrent(std::move(tienda_));
    }

    // Gives every car `resto` first, then overrides the listed {car, distance} pairs. With {{7,
    // 13}} and 3, car 7 stands on 13 and the other 19 cars on 3.
    void Distancias(std::initializer_list<std::pair<int, int>> especiales, int resto) {
        for (Coche* c : coches_) c->distancia_recorrida = resto;
        for (auto [i, d] : especiales) coches_[static_cast<std::size_t>(i)]->distancia_recorrida = d;
    }
    int Posicion(int i) const { return coches_[static_cast<std::size_t>(i)]->posicion; }
    void Posiciones(const std::array<int, 20>& p) {
        for (int i = 0; i < 20; ++i)
            coches_[static_cast<std::size_t>(i)]->posicion = p[static_cast<std::size_t>(i)];
    }

    std::unique_ptr<engine::PreferenceStore> tienda_;
    engine::Engine motor_{5};
    // Filled by the scene callback, so these pointers are usable only after SetUp has loaded the
    // scene.
    GameLogic* g_ = nullptr;
    std::array<Coche*, 20> coches_{};
};

// Car i on position i. Tests copy it and swap two entries, which keeps the positions a
// permutation.
constexpr std::array<int, 20> kEnOrden = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

TEST_F(ControladorPrueba, ClasificacionPorNodosYDesempateHaciaElIndiceMasAlto) {
    Distancias({}, 40);
    g_->CalcularPosiciones();
    EXPECT_EQ(Posicion(19), 0) << "all level: the highest index leads";
    EXPECT_EQ(Posicion(0), 19) << "all level: the player is last";
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Posicion(i), 19 - i);

    // Car 7 leads on 13. Cars 5 and 0 tie on 12, so the higher index takes position 1 and the
    // player position 2, while the 17 cars on 3 fill positions 3 to 19.
    Distancias({{7, 13}, {0, 12}, {5, 12}}, 3);
    g_->CalcularPosiciones();
    EXPECT_EQ(Posicion(7), 0);
    EXPECT_EQ(Posicion(5), 1);
    EXPECT_EQ(Posicion(0), 2);
    // Twenty cars mark twenty slots, so all of them are set only if no position is repeated.
    std::array<bool, 20> vistas{};
    for (Coche* c : coches_) vistas[static_cast<std::size_t>(c->posicion)] = true;
    EXPECT_TRUE(std::all_of(vistas.begin(), vistas.end(), [](bool b) { return b; }))
        << "a permutation of 0..19";
}

TEST_F(ControladorPrueba, OrdenarArrayEsUnaOrdenacionAscendenteEnElSitio) {
    std::vector<float> v = {5, 1, 4, 1, 9, 0};
    std::vector<float>& r = g_->OrdenarArray(v);
    // The addresses must match: the caller's own vector is sorted and returned, not a copy. The
    // repeated 1 must also survive the sort.
    EXPECT_EQ(&r, &v);
    EXPECT_EQ(v, (std::vector<float>{0, 1, 1, 4, 5, 9}));
}

TEST_F(ControladorPrueba, DiferenciasDeTiempoPorNodoDeDesventajaYPosicion) {
    // Leader on 100; positions 1..3 level with it; positions 4.. three nodes behind.
    Distancias({{19, 100}, {18, 100}, {17, 100}, {16, 100}}, 97);
    g_->CalcularPosiciones();
    // The argument is a race position, not a car index: position 19 here belongs to car 0. In
    // these bounds three nodes of deficit account for 0.81 and each position for 0.01, with up to
    // 0.01 on top. Position 4 therefore gives 0.81 + 0.04 = 0.85 to 0.86, and position 1, level
    // with the leader, 0.01 to 0.02.
    EXPECT_EQ(g_->GetDiferenciaTiempoCoche(0), 0.0f);
    EXPECT_GE(g_->GetDiferenciaTiempoCoche(1), 0.01f);
    EXPECT_LE(g_->GetDiferenciaTiempoCoche(1), 0.02f);
    EXPECT_GE(g_->GetDiferenciaTiempoCoche(4), 0.85f);
    EXPECT_LE(g_->GetDiferenciaTiempoCoche(4), 0.86f);
    EXPECT_GE(g_->GetDiferenciaTiempoCoche(19), 0.81f + 0.19f);
    EXPECT_LE(g_->GetDiferenciaTiempoCoche(19), 0.81f + 0.20f);
    EXPECT_EQ(g_->GetDiferenciaTiempoCoche(20), 0.0f) << "out of range reads as no gap";
}

TEST_F(ControladorPrueba, AbandonoLlevaAlPlayerAlFinalYSubeALosDeDetras) {
    std::array<int, 20> p = kEnOrden;
    std::swap(p[0], p[5]);  // player on 5, car 5 on 0
    Posiciones(p);
    // The player drops from 5 to 19, the cars on 6 to 19 each gain a place and so close the gap,
    // and those on 0 to 4 do not move.
    g_->ReordenarPosicionesPorAbandonoPlayer();
    EXPECT_EQ(Posicion(0), 19);
    EXPECT_EQ(Posicion(5), 0);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Posicion(i), i) << "cars ahead keep their places";
    for (int i = 6; i < 20; ++i) EXPECT_EQ(Posicion(i), i - 1) << "cars behind move up";
}

TEST_F(ControladorPrueba, PuntosDeLos20CochesYTotalDelPlayer) {
    DatosCoches::SetCocheSeleccionado(1);
    // Race 4 of car 1 is the slot the scores are read back from below, as the last two arguments
    // of GetPuntuacionCircuito.
    DatosGenerales::SetCarreraActual(4, 1);
    g_->coche_seleccionado = 1;
    DatosGenerales::SetPuntosTotalesGlobales(100);
    std::array<int, 20> p = kEnOrden;
    // The player gets position 8, worth 1 point, so the total goes from 100 to 101.
    std::swap(p[0], p[8]);  // player ninth, car 8 first
    Posiciones(p);
    g_->EstablecerPuntuaciones();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(i, 4, 1),
                  DatosGenerales::array_puntuaciones_conseguidas[static_cast<std::size_t>(p[i])])
            << "car " << i << " scores by its position";
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(0, 4, 1), 1) << "ninth scores 1";
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(9, 4, 1), 0) << "tenth scores 0";
    EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), 101);

    DatosGenerales::abandonar_carrera = true;
    // Swapping again undoes the first swap. The retired player's score for the race is overwritten
    // with 0 although position 0 would earn 25, and the total stays at 101: nothing is added or
    // taken away.
    std::swap(p[0], p[8]);  // player first, but retired
    Posiciones(p);
    g_->EstablecerPuntuaciones();
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(0, 4, 1), 0);
    EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), 101);
    DatosCoches::SetCocheSeleccionado(0);
}

// A hand-edited total may sit at either end of the int range; the race's points stop there.
TEST_F(ControladorPrueba, TotalDePuntosSeDetieneEnLosExtremosDelEntero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Caso {
        int total;
        int posicion_player;
        int esperado;
    };
    // Position 0 earns 25 points: kMax - 26 still fits and gives kMax - 1, kMax - 25 lands exactly
    // on the limit, and kMax - 10 would overflow, so it stops at kMax. Position 12 earns nothing
    // and leaves both extremes alone. Position 1 earns 18, so -30 becomes -12.
    const Caso casos[] = {{kMax, 0, kMax},          {kMax - 10, 0, kMax}, {kMax - 25, 0, kMax},
                          {kMax - 26, 0, kMax - 1}, {kMax, 12, kMax},     {kMin, 0, kMin + 25},
                          {kMin, 12, kMin},         {-30, 1, -12}};
    for (const Caso& c : casos) {
        DatosGenerales::SetPuntosTotalesGlobales(c.total);
        std::array<int, 20> p = kEnOrden;
        std::swap(p[0], p[static_cast<std::size_t>(c.posicion_player)]);
        Posiciones(p);
        g_->EstablecerPuntuaciones();
        EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), c.esperado)
            << c.total << " + place " << c.posicion_player;
    }
}

// The thresholds themselves are the statistics' rule (DatosEstadisticosTest); the race applies
// them to the selected car.
TEST_F(ControladorPrueba, RecordDeVelocidadSeGuardaEnElCocheSeleccionado) {
    g_->coche_seleccionado = 2;
    DatosEstadisticos::SetLogrosDesbloqueados(23, 2);
    DatosEstadisticos::velocidad_record_player = 255.0f;
    g_->ComprobarRecordVelocidad();
    // The measured 255 reads back as 231 under that rule. Car 0 must still read 0, which shows
    // that the write went to car 2 alone.
    EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(2), 231);
    EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(0), 0);
    // The measured speed is static, so it is cleared for the tests that follow.
    DatosEstadisticos::velocidad_record_player = 0.0f;
}

TEST_F(ControladorPrueba, UnaVueltaIgualAlMejorTiempoNoLoMejora) {
    // With 10 nodes to a lap, a lap counts as complete one node past its end: distance 11 moves
    // the counter to 2 and distance 21 to 3. A time of 80.0 leaves the best time at 80.0, and 79.5
    // replaces it.
    g_->numero_posicionadores_vuelta = 10;
    DatosGenerales::numero_vueltas_circuito = 5;
    DatosGenerales::mejor_tiempo_vuelta = 80.0f;
    coches_[0]->distancia_recorrida = 11;
    g_->script_cronometro->tiempo_crono = 80.0f;
    motor_.Step();
    EXPECT_EQ(g_->lap, 2);
    EXPECT_EQ(DatosGenerales::mejor_tiempo_vuelta, 80.0f);
    EXPECT_GE(coches_[0]->modificador_velocidad_vuelta, -0.5f);
    EXPECT_LE(coches_[0]->modificador_velocidad_vuelta, 0.5f);
    coches_[0]->distancia_recorrida = 21;
    g_->script_cronometro->tiempo_crono = 79.5f;
    motor_.Step();
    EXPECT_EQ(g_->lap, 3);
    EXPECT_EQ(DatosGenerales::mejor_tiempo_vuelta, 79.5f);
    coches_[0]->distancia_recorrida = 40;  // far past two more laps: still one lap per frame
    motor_.Step();
    EXPECT_EQ(g_->lap, 4);
}

TEST(CarreraCompleta, TerminaEnElFrameEnQueElPlayerCompletaLaUltimaVuelta) {
    EscenaCarreraPrueba escena;
    escena.Cargar(false, 2);
    GameLogic& g = escena.game_logic();
    int nodos = g.numero_posicionadores_vuelta;
    ASSERT_GT(nodos, 0);
    while (!g.final_carrera && escena.motor().clock().time() < 600.0f) {
        // Sampled before the frame: if the player had already covered the distance and the race is
        // still running after the step, the controller reacted late. With 10 nodes a lap, the two
        // laps would end at 21.
        bool antes = escena.coche(0).distancia_recorrida >= 2 * nodos + 1;
        escena.Paso();
        if (!g.final_carrera) {
            ASSERT_FALSE(antes) << "the race must end in the frame of the last lap";
        }
    }
    ASSERT_TRUE(g.final_carrera);
    // The counter moves on when the last lap is completed, so a finished two-lap race reads 3.
    EXPECT_EQ(g.lap, 3);
    EXPECT_EQ(escena.coche(0).distancia_recorrida, 2 * nodos + 1);
    EXPECT_LT(DatosGenerales::mejor_tiempo_vuelta, 300.0f);
    EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, escena.coche(0).posicion);
    int puntos = 0;
    for (int i = 0; i < 20; ++i) puntos += DatosGenerales::GetPuntuacionCircuito(i, 0, 0);
    // The sum is 89. Two cars sharing a scoring place, or such a place left empty, would normally
    // change it.
    EXPECT_EQ(puntos, 25 + 18 + 15 + 10 + 8 + 6 + 4 + 2 + 1) << "every place of the field was scored once";
    EXPECT_GT(escena.coche(0).distancia_total_recorrida_logros, 0.0f);
    // The factors convert metres to kilometres and kilometres to miles, so 42000 would give about
    // 26.1.
    EXPECT_NEAR(DatosEstadisticos::GetMillasRealizadas(0),
                escena.coche(0).distancia_total_recorrida_logros * 0.001f * 0.621371f, 1e-3f);
    EXPECT_TRUE(Utilidades::cargando_escena) << "the break scene is on its way";
}

TEST(CarreraCompleta, EntrenamientoRegistraCadaVueltaSinPuntos) {
    EscenaCarreraPrueba escena;
    // Cargar's default of two laps applies here too, yet the run must carry on into lap 3.
    escena.Cargar(true);
    GameLogic& g = escena.game_logic();
    EXPECT_EQ(escena.registro().array_scripts_coches[1], nullptr) << "training has the player's car alone";
    while (g.lap < 3 && escena.motor().clock().time() < 400.0f) escena.Paso();
    ASSERT_EQ(g.lap, 3);
    // Row v holds the lap, counted from 0, and the compound, which is the medium one chosen by the
    // fixture's constructor. The lap time sits at the same index in a separate array, and -1 marks
    // a row not yet used.
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[static_cast<std::size_t>(v)][0], v);
        EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[static_cast<std::size_t>(v)][1],
                  static_cast<int>(TipoNeumatico::medios));
        EXPECT_LT(DatosGenerales::array_tiempos_entrenamiento[static_cast<std::size_t>(v)], 300.0f);
    }
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[2][0], -1);
    EXPECT_FALSE(g.final_carrera) << "a training run goes on until the player retires";
    // The flag has to be set before FinalizarCarrera, which is called directly here to end the run
    // as a retirement.
    DatosGenerales::abandonar_carrera = true;
    g.FinalizarCarrera();
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(0, 0, 0), 0);
    // The mode is static, so it is put back for tests that do not set it through Cargar.
    DatosGenerales::modo = TipoModo::carrera;
}
