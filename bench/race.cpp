// One championship race through the real race scene: car 0, race 0 (10 laps), 20 cars, headless.
// Reports how many times faster than real time the race runs and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "FijarNucleo.h"
#include "platform/Log.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

namespace {
void CarreraCampeonato(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    FijarNucleo();
    OpcionesSimulacion opciones;
    opciones.coche = 0;
    opciones.carrera = 0;
    opciones.semilla = 42;
    double segundos_juego = 0.0, segundos_reales = 0.0;
    for ([[maybe_unused]] auto _ : state) {
        InformeCarrera informe;
        std::string error;
        auto inicio = std::chrono::steady_clock::now();
        int estado = SimuladorCarrera::Ejecutar(opciones, informe, error);
        segundos_reales += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (estado != 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        segundos_juego += informe.game_seconds;
        benchmark::DoNotOptimize(informe);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["x_real_time"] = segundos_juego / segundos_reales;
    state.counters["game_s"] = segundos_juego / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}
BENCHMARK(CarreraCampeonato)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

BENCHMARK_MAIN();
