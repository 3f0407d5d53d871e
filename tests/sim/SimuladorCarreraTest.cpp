/*
 * Drives the race simulator from command-line text to finished report. Option lines are split into
 * arguments, parsed into OpcionesSimulacion, run by SimuladorCarrera::Ejecutar, and the
 * InformeCarrera it fills is checked as fields or as JSON text. The parser tests stop after the
 * parsing step, and one report test builds its InformeCarrera by hand. The fixture swaps the
 * process-wide current PreferenceStore before a test and restores it afterwards, so career data
 * does not pass from one test to the next. Golden comparisons are byte for byte, so their option
 * lines must agree with the command that made the golden file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "career/DatosGenerales.h"
#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

namespace {
// The build has to define PADDOCK_SOURCE_DIR as a string. The trailing slash lets callers append a
// bare file name.
const std::string kGolden = std::string(PADDOCK_SOURCE_DIR) + "/tests/race/golden/";

// Splits on whitespace only, with no quoting, so a path containing a space would arrive as two
// arguments. An empty line gives an empty vector, which is how the "subcommand is required" case
// is produced.
std::optional<OpcionesSimulacion> Analizar(const std::string& linea, std::string& error) {
    std::istringstream in(linea);
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    return OpcionesSimulacion::Analizar(args, error);
}

// Binary mode keeps line endings untouched, which a byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, so a missing golden file shows up as a failed comparison
// and not as an error here.
std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each run opens a store of its own; the test's store is put back afterwards.
class SimuladorPrueba : public ::testing::Test {
protected:
    // SetCurrent hands back the store it replaces, and the fixture keeps it for TearDown.
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    // Whatever store is current by now, the in-memory one or one opened by a run, is handed back
    // by this call and dropped.
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }

    // Parses the line, runs it and returns the report. It uses EXPECT and an if because gtest's
    // ASSERT macros need a function returning void. After a failed parse the caller gets a default
    // report, so callers assert on sizes before they index into it.
    InformeCarrera Correr(const std::string& linea, int estado_esperado = 0) {
        std::string error;
        auto opciones = Analizar(linea, error);
        EXPECT_TRUE(opciones) << error;
        InformeCarrera informe;
        if (opciones) {
            EXPECT_EQ(SimuladorCarrera::Ejecutar(*opciones, informe, error), estado_esperado) << error;
        }
        return informe;
    }

    std::unique_ptr<engine::PreferenceStore> tienda_;
};
}  // namespace

// Each row pairs an option line with a fragment its error message must contain, so the rest of the
// wording may change freely.
TEST(OpcionesSimulacion, EntradasMalasSeRechazanConUnMensaje) {
    // Some rows sit one past a value the next test accepts: car 2 and tyres 5 parse there, car 3
    // and tyres 6 fail here. Others give an option to the wrong subcommand, such as --laps to race
    // or --race to training.
    const std::pair<const char*, const char*> casos[] = {
        {"", "subcommand is required"},
        {"drive --car 0", "unknown command"},
        {"race", "--car is required"},
        {"race --car 3", "--car"},
        {"race --car 0 --race 24", "--race"},
        {"race --car 0 --race -1", "--race"},
        {"race --car x", "--car"},
        {"race --car 0 --difficulty 3", "--difficulty"},
        {"race --car 0 --tyres 6", "--tyres"},
        {"race --car 0 --tyres blando", "--tyres"},
        {"race --car 0 --style 3", "--style"},
        {"race --car 0 --seed -4", "--seed"},
        {"race --car 0 --policy smart", "--policy"},
        {"race --car 0 --language fr", "--language"},
        {"race --car 0 --laps 3", "not expected: 3 --laps"},
        {"race --car 0 --seed", "--seed: 1 required"},
        {"training --car 0 --laps 2", "--circuit"},
        {"training --car 0 --circuit 2", "--laps"},
        {"training --car 0 --circuit 2 --laps 0", "--laps"},
        {"training --car 0 --circuit 2 --laps 2 --race 4", "not expected: 4 --race"},
        {"race --car=0 --seed=010x", "--seed"},
        {"race --car 0 --seed 0x10", "--seed"},
        {"race --car 0 --script /no/such/script.txt", "--script: no file"},
        {"race --car 0 --script /tmp", "is a directory"},
        {"race --car 0 --speed 3", "'3' is not a race speed: 1, 2, 4, 8 or 16"},
        {"race --car 0 --speed 32", "--speed"},
        {"race --car 0 --skip-at -1", "--skip-at"},
        {"training --car 0 --circuit 2 --laps 2 --skip-at 5", "not expected: 5 --skip-at"},
    };
    for (auto [linea, mensaje] : casos) {
        // Declared inside the loop so that a message left by an earlier row cannot satisfy a later
        // one.
        std::string error;
        EXPECT_FALSE(Analizar(linea, error)) << linea;
        EXPECT_NE(error.find(mensaje), std::string::npos) << linea << " -> " << error;
    }
}

TEST(OpcionesSimulacion, EntradasBuenas) {
    std::string error;
    auto o = Analizar(
        "race --car 2 --race 5 --difficulty 1 --tyres medios --style conservador --seed 9 --json", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->coche, 2);
    EXPECT_EQ(*o->carrera, 5);
    EXPECT_EQ(*o->dificultad, 1);
    // Tyres and style accept words as well as numbers: "medios" becomes 2 and "conservador"
    // becomes 0, while the training line below passes tyres as 5.
    EXPECT_EQ(*o->neumaticos, 2);
    EXPECT_EQ(*o->conduccion, 0);
    EXPECT_EQ(o->semilla, 9u);
    EXPECT_TRUE(o->json);
    // With neither --policy nor --script the automatic policy drives. Adding a script, as in the
    // training line below, changes the default to ninguna.
    EXPECT_EQ(o->politica, OpcionesSimulacion::Politica::automatica);
    EXPECT_FALSE(o->idioma.has_value());
    EXPECT_EQ(Analizar("race --car 0 --language en", error)->idioma, 1);
    EXPECT_EQ(Analizar("race --car 0 --language es", error)->idioma, 0);
    o = Analizar("training --car=1 --circuit 23 --laps 4 --tyres 5 --seed 010 --script " + kGolden +
                     "guion_carrera.txt",
                 error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->modo, OpcionesSimulacion::Modo::entrenamiento);
    EXPECT_EQ(o->vueltas, 4);
    // Read as octal, 010 would give 8.
    EXPECT_EQ(o->semilla, 10u) << "decimal, not octal";
    EXPECT_EQ(o->politica, OpcionesSimulacion::Politica::ninguna) << "a script plays the player";
    o = Analizar("race --car 0 --speed 8 --skip-at 42.5", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->velocidad, 8);
    // 42.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(*o->saltar_en, 42.5);
    // The championship subcommand keeps its speed in a nested options struct of its own, not in
    // the velocidad field the race uses.
    EXPECT_EQ(Analizar("championship --car 0 --speed 2 --skip-at 3", error)->campeonato.velocidad, 2);
}

// The golden replay: a seed and a script give this report, byte for byte, and a second run in the same
// process gives it again. After a deliberate change to the race, regenerate the file with
//   paddock-sim race --car 0 --race 7 --seed 2024 --script tests/race/golden/guion_carrera.txt --json
TEST_F(SimuladorPrueba, RepeticionDoradaYDeterminismo) {
    std::string linea = "race --car 0 --race 7 --seed 2024 --script " + kGolden + "guion_carrera.txt --json";
    std::string primera = Correr(linea).AJson();
    std::string segunda = Correr(linea).AJson();
    // Comparing the two runs first tells nondeterminism apart from a changed race: if only the
    // golden check below fails, the simulator still repeats itself.
    EXPECT_EQ(primera, segunda) << "two runs of the same inputs";
    std::string esperado = Leer(kGolden + "carrera_c0_r7_s2024.json");
    EXPECT_EQ(primera, esperado)
        << "the golden report changed; see the comment above the test to regenerate it";
}

TEST_F(SimuladorPrueba, InformeDeUnaCarreraDeCampeonato) {
    InformeCarrera informe = Correr("race --car 0 --race 7 --seed 5");
    EXPECT_EQ(informe.scene, "EscenaJuego_7");
    EXPECT_EQ(informe.circuit, "Singapur");
    EXPECT_EQ(informe.laps, 5);
    // Has to be an ASSERT, because the position loop below indexes twenty entries.
    ASSERT_EQ(informe.cars.size(), 20u);
    std::vector<int> posiciones;
    int puntos = 0;
    for (const auto& c : informe.cars) {
        posiciones.push_back(c.position);
        puntos += c.points;
    }
    // Once sorted, the places must read 1 to 20. Two cars sharing place 4, for example, would
    // leave a 4 at index 4 where 5 is expected.
    std::sort(posiciones.begin(), posiciones.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(posiciones[static_cast<std::size_t>(i)], i + 1);
    // Nine places score, 89 points in all. The sum catches lost or doubled points, whichever cars
    // earned them.
    EXPECT_EQ(puntos, 25 + 18 + 15 + 10 + 8 + 6 + 4 + 2 + 1);
    EXPECT_EQ(informe.player_position, informe.cars[0].position);
    ASSERT_EQ(informe.lap_times.size(), 5u);
    EXPECT_FLOAT_EQ(informe.best_lap, *std::min_element(informe.lap_times.begin(), informe.lap_times.end()));
    // Game time advances 1/60 s per frame. The 0.05 s tolerance amounts to three frames and
    // absorbs float rounding.
    EXPECT_NEAR(informe.game_seconds, static_cast<float>(informe.frames) / 60.0f, 0.05f);
    EXPECT_TRUE(std::any_of(informe.events.begin(), informe.events.end(),
                            [](const auto& e) { return e.type == "pit"; }));
    EXPECT_NE(informe.ATabla().find("Singapur"), std::string::npos);
}

// The lap history against the race it records: every lap a car completed in order, each lap's
// places a permutation of the cars that completed it, the stops on the laps they were made, and
// the player's race time the sum of its lap times.
TEST_F(SimuladorPrueba, ElHistorialPorVueltaCuadraConLaCarrera) {
    InformeCarrera informe = Correr("race --car 0 --race 7 --seed 5");
    ASSERT_EQ(informe.history.cars.size(), 20u);
    std::map<int, std::vector<int>> posiciones_por_vuelta;
    for (const auto& c : informe.cars) {
        // Looked up by c.index and not by loop position, so the two lists need not share an order.
        const auto& vueltas = informe.history.cars[static_cast<std::size_t>(c.index)];
        int paradas = 0;
        for (std::size_t k = 0; k < vueltas.size(); ++k) {
            // Laps count from 1, so entry k must hold lap k + 1. A skipped or repeated lap breaks
            // the match.
            EXPECT_EQ(vueltas[k].lap, static_cast<int>(k) + 1) << c.name;
            EXPECT_FALSE(vueltas[k].retired) << c.name;
            if (k > 0) {
                EXPECT_GE(vueltas[k].race_time, vueltas[k - 1].race_time) << c.name;
            }
            posiciones_por_vuelta[vueltas[k].lap].push_back(vueltas[k].position);
            paradas += vueltas[k].pitted;
        }
        // A stop on the lap the race ended in is not on a completed lap.
        EXPECT_LE(paradas, c.pit_stops) << c.name;
        EXPECT_GE(paradas, c.pit_stops - 1) << c.name;
    }
    ASSERT_EQ(posiciones_por_vuelta.size(), 5u);
    // The expected places run up to the number of cars that completed this lap, since later laps
    // may be completed by fewer than twenty.
    for (auto& [vuelta, posiciones] : posiciones_por_vuelta) {
        std::sort(posiciones.begin(), posiciones.end());
        for (std::size_t i = 0; i < posiciones.size(); ++i)
            EXPECT_EQ(posiciones[i], static_cast<int>(i) + 1) << "lap " << vuelta;
    }
    EXPECT_EQ(posiciones_por_vuelta[1].size(), 20u) << "every car completes the first lap";
    const auto& player = informe.history.cars[0];
    // Equal counts mean the sum below covers the same laps as the player's last history entry.
    ASSERT_EQ(player.size(), informe.lap_times.size());
    float suma = 0.0f;
    for (float t : informe.lap_times) suma += t;
    EXPECT_NEAR(player.back().race_time, suma, 0.05f);
    auto j = nlohmann::json::parse(informe.AJson());
    EXPECT_EQ(j["cars"][0]["laps"].size(), player.size());
    EXPECT_EQ(j["cars"][0]["laps"][0]["position"], player[0].position);
}

TEST_F(SimuladorPrueba, NingunCocheIAQuedaRetenidoVueltasDetras) {
    // Seed 6 used to leave two computer cars holding each other at the minimum speed, 2.4 laps down.
    InformeCarrera informe = Correr("race --car 0 --race 0 --seed 6");
    ASSERT_EQ(informe.cars.size(), 20u);
    int lider = 0;
    // The leader is taken over all cars, the player and any with a failed engine included. Only
    // the check below filters them out.
    for (const auto& c : informe.cars) lider = std::max(lider, c.distance);
    for (const auto& c : informe.cars)
        if (c.index > 0 && !c.engine_failed) {
            // Distance counts track nodes, and the allowed gap is a lap and a quarter. Multiplying
            // before dividing keeps the quarter in integer arithmetic: 400 nodes per lap would
            // allow 500.
            EXPECT_LE(lider - c.distance, informe.nodes_per_lap * 5 / 4) << c.name;
        }
}

TEST_F(SimuladorPrueba, LaPoliticaAutomaticaNoRompeElMotorEnUnaCarreraLarga) {
    // Ten laps in the aggressive style used to break the engine at 387 s, and to need a stop for it.
    InformeCarrera informe = Correr("race --car 0 --race 0 --seed 1 --style apretar --language en");
    ASSERT_EQ(informe.laps, 10);
    // Shows the race ran well past the 387 s at which the engine used to break.
    EXPECT_GT(informe.game_seconds, 600.0f);
    EXPECT_FALSE(informe.cars[0].engine_failed);
    for (const auto& e : informe.events)
        EXPECT_EQ(e.text.find("has broken the engine"), std::string::npos) << e.time;
    EXPECT_LE(informe.cars[0].pit_stops, 2);
}

TEST_F(SimuladorPrueba, LosTextosDelInformeSiguenElIdiomaPedido) {
    for (auto [idioma, vuelta] : {std::pair{"en", "1st lap starts"}, std::pair{"es", "1\u00aa vuelta "}}) {
        InformeCarrera informe =
            Correr(std::string("training --car 0 --circuit 0 --laps 1 --language ") + idioma);
        ASSERT_FALSE(informe.events.empty()) << idioma;
        EXPECT_EQ(informe.events.front().text, vuelta) << idioma;
    }
}

TEST_F(SimuladorPrueba, UnPasoDeEscenaDelGuionCambiaLaCarreraQueSeSigue) {
    // The run and its player policy follow the race a script's scene step opens (they used to keep
    // the unloaded race's components); a scene the simulator does not know leaves the race running.
    TemporaryDirectory carpeta;
    const struct {
        const char* guion;
        const char* escena;
    } casos[] = {
        {"frame 10 scene EscenaJuego_1\n", "EscenaJuego_1"},
        {"frame 10 scene EscenaJuego_1\ntime 200 scene EscenaJuego_2\n", "EscenaJuego_2"},
        {"time 30 scene EscenaInicio\n", "EscenaJuego_7"},
    };
    for (const auto& caso : casos) {
        std::string ruta = (carpeta.path() / "guion.txt").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the run reads it. Each case overwrites the previous script.
        std::ofstream(ruta) << caso.guion;
        std::string error;
        // The policy has to be named here, because a script on its own would switch it to ninguna
        // and nobody would drive the player's car.
        auto opciones = Analizar("race --car 0 --race 7 --seed 3 --policy auto --script " + ruta, error);
        ASSERT_TRUE(opciones) << error;
        InformeCarrera informe;
        EXPECT_EQ(SimuladorCarrera::Ejecutar(*opciones, informe, error), 0) << caso.guion << error;
        EXPECT_EQ(informe.scene, caso.escena) << caso.guion;
        EXPECT_EQ(informe.cars.size(), 20u) << caso.guion;
        EXPECT_EQ(static_cast<int>(informe.lap_times.size()), informe.laps) << caso.guion;
        EXPECT_GT(informe.player_position, 0) << caso.guion;
    }
}

TEST_F(SimuladorPrueba, EntrenamientoSeRetiraTrasLasVueltasPedidas) {
    InformeCarrera informe = Correr("training --car 2 --circuit 3 --laps 2 --seed 1");
    EXPECT_EQ(informe.mode, "training");
    // The scene number is the circuit plus 24 for this car: 3 + 24 = 27. Car 0 on race 7 above
    // gets EscenaJuego_7, with no offset.
    EXPECT_EQ(informe.scene, "EscenaJuego_27") << "car 2 trains on the 2022 calendar";
    ASSERT_EQ(informe.cars.size(), 1u);
    EXPECT_EQ(informe.lap_times.size(), 2u);
    EXPECT_TRUE(informe.player_retired);
    EXPECT_EQ(informe.cars[0].points, 0);
}

// A damaged race counter of -1 runs race 0 and stores its points under the keys the standings read.
TEST_F(SimuladorPrueba, UnContadorDeCarreraNegativoCuentaComoLaCarreraCero) {
    TemporaryDirectory dir;
    {
        // The inner block closes this store before the run opens the same directory.
        auto abierta = engine::PreferenceStore::Open(dir.path() / "career.db");
        ASSERT_TRUE(abierta.store);
        ASSERT_TRUE(abierta.store->SetInt("NumeroCarreraActual_Coche0", -1));
    }
    Correr("race --car 0 --seed 3 --data-dir " + dir.path().string());
    int puntos = 0;
    // The scores are read before TearDown puts the outer store back. Twenty cars adding up to 89
    // means each award was stored under race 0 exactly where it is looked up.
    for (int i = 0; i < 20; ++i) puntos += DatosGenerales::GetPuntuacionCircuito(i, 0, 0);
    EXPECT_EQ(puntos, 25 + 18 + 15 + 10 + 8 + 6 + 4 + 2 + 1);
    // Only keys are searched, so a counter whose value is -1 does not match. A key containing
    // "_-1" would have been built from the raw counter.
    for (const auto& e : engine::PreferenceStore::Current().Entries())
        EXPECT_EQ(e.key.find("_-1"), std::string::npos) << e.key;
}

// Whatever the race produced, the report is JSON: no bare inf or nan, no broken UTF-8.
TEST(InformeCarrera, ElJsonSigueSiendoJsonConValoresNoFinitos) {
    InformeCarrera informe;
    informe.game_seconds = INFINITY;
    informe.best_lap = NAN;
    // The byte 0xFF cannot occur in valid UTF-8. The report must replace it with U+FFFD, whose
    // encoding is the EF BF BD expected below.
    informe.circuit = "roto \xff";
    informe.cars.push_back({});
    informe.cars[0].tyre_state = -INFINITY;
    informe.lap_times = {83.5f, INFINITY};
    std::string texto = informe.AJson();
    // accept() reports bad JSON without throwing, so a failure prints the text instead of ending
    // in a parse exception.
    ASSERT_TRUE(nlohmann::json::accept(texto)) << texto;
    nlohmann::json j = nlohmann::json::parse(texto);
    // JSON has no literal for infinity or NaN, so such values are written as strings, while finite
    // ones stay numbers.
    EXPECT_EQ(j["game_seconds"], "inf");
    EXPECT_EQ(j["player"]["best_lap"], "nan");
    EXPECT_EQ(j["player"]["lap_times"][0], 83.5);
    EXPECT_EQ(j["cars"][0]["tyre_state"], "-inf");
    EXPECT_EQ(j["circuit"], "roto \xef\xbf\xbd");
}

TEST_F(SimuladorPrueba, EntrenamientoListaLasVueltasComoLaPantallaDeResultados) {
    InformeCarrera informe = Correr("training --car 0 --circuit 5 --laps 3 --tyres 2 --seed 4");
    ASSERT_EQ(informe.lap_list.size(), 3u);
    std::vector<int> vueltas;
    for (std::size_t i = 0; i < informe.lap_list.size(); ++i) {
        const auto& v = informe.lap_list[i];
        vueltas.push_back(v.lap);
        // The list is ordered by time and lap_times by lap, so the lap number, counted from 1,
        // leads back to the matching entry.
        EXPECT_FLOAT_EQ(v.time, informe.lap_times[static_cast<std::size_t>(v.lap - 1)]);
        EXPECT_EQ(v.tyres, "medios");
        for (int set : {v.engine, v.transmission, v.suspension, v.aerodynamics})
            EXPECT_TRUE(set >= 1 && set <= 3);
        if (i > 0) {
            EXPECT_LE(informe.lap_list[i - 1].time, v.time) << "fastest first";
        }
    }
    // Sorting the lap numbers shows that each of the three laps is listed once.
    std::sort(vueltas.begin(), vueltas.end());
    EXPECT_EQ(vueltas, (std::vector<int>{1, 2, 3}));
    nlohmann::json j = nlohmann::json::parse(informe.AJson());
    ASSERT_EQ(j["lap_list"].size(), 3u);
    EXPECT_EQ(j["lap_list"][0]["lap"], informe.lap_list[0].lap);
    EXPECT_EQ(j["lap_list"][0]["setup"]["engine"], informe.lap_list[0].engine);
    // A race report must leave the key out altogether, not write an empty list.
    EXPECT_EQ(Correr("race --car 0 --race 0 --seed 4").AJson().find("lap_list"), std::string::npos);
}

// The golden race watched in a window at 16× from its start, and watched at 1× until "skip to the
// result" at 100 s: the same report as the golden one, byte for byte. Drawn, so that the skip turns
// the looks-only components off mid-race as it does in the game.
TEST_F(SimuladorPrueba, LaVelocidadYElSaltoAlResultadoNoCambianLaCarrera) {
    const std::string base =
        "race --car 0 --race 7 --seed 2024 --script " + kGolden + "guion_carrera.txt --json";
    const std::string esperado = Leer(kGolden + "carrera_c0_r7_s2024.json");
    for (const char* extra : {" --speed 16", " --skip-at 100"}) {
        std::string error;
        auto opciones = Analizar(base + extra, error);
        ASSERT_TRUE(opciones) << error;
        // Set on the parsed options directly, which is why this test calls Ejecutar itself instead
        // of going through Correr.
        opciones->dibujar_fotogramas = true;
        InformeCarrera informe;
        ASSERT_EQ(SimuladorCarrera::Ejecutar(*opciones, informe, error), 0) << error;
        EXPECT_EQ(informe.AJson(), esperado) << extra;
    }
}
