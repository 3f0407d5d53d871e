// A whole championship of car 0 (24 races) headless through every scene: main menu, pre-race,
// race, break, result and car development when sent there, pressing the real buttons, on one core.
// Reports the wall time of the run and how much the scenes between races add to the races.
#include <benchmark/benchmark.h>

#include "FijarNucleo.h"
#include "platform/Log.h"
#include "sim/InformeCampeonato.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/SimuladorCampeonato.h"

namespace {
void CampeonatoCompleto(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    FijarNucleo();
    OpcionesCampeonato opciones;
    opciones.coche = 0;
    opciones.semilla = 42;
    double pared = 0.0;
    SimuladorCampeonato::Tiempos tiempos;
    int carreras = 0;
    for ([[maybe_unused]] auto _ : state) {
        InformeCampeonato informe;
        std::string error;
        if (SimuladorCampeonato::Ejecutar(opciones, informe, error, &tiempos) != 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        pared += informe.wall_seconds;
        carreras += static_cast<int>(informe.races.size());
        benchmark::DoNotOptimize(informe);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["wall_s"] = pared / n;
    state.counters["races"] = carreras / n;
    state.counters["races_s"] = tiempos.carreras / n;
    state.counters["menus_s"] = tiempos.menus / n;
    state.counters["menus_pct"] = 100.0 * tiempos.menus / tiempos.carreras;
}
BENCHMARK(CampeonatoCompleto)->Unit(benchmark::kSecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
