// Championship races through the real race scene, 20 cars, headless: car 0's race 0 (10 laps), and
// the densest field of all, car 2's race 23. Reports how many times faster than real time the race
// runs, the processor time of one frame and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "FijarNucleo.h"
#include "platform/Log.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

namespace {
constexpr double kPasosPorSegundo = 60.0;  // the fixed step of a headless race

// Processor time of this thread: on a busy machine the wall clock also counts the waits for a turn.
double SegundosProcesador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Carrera(benchmark::State& state, int coche, int carrera) {
    engine::Log::SetQuiet(true);
    FijarNucleo();
    OpcionesSimulacion opciones;
    opciones.coche = coche;
    opciones.carrera = carrera;
    opciones.semilla = 42;
    double segundos_juego = 0.0, segundos_reales = 0.0, segundos_procesador = 0.0;
    for ([[maybe_unused]] auto _ : state) {
        InformeCarrera informe;
        std::string error;
        auto inicio = std::chrono::steady_clock::now();
        double inicio_procesador = SegundosProcesador();
        int estado = SimuladorCarrera::Ejecutar(opciones, informe, error);
        segundos_procesador += SegundosProcesador() - inicio_procesador;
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
    // Scene loading included: an upper bound on a frame's processor time.
    state.counters["frame_us"] = 1e6 * segundos_procesador / (segundos_juego * kPasosPorSegundo);
    state.counters["peak_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void CarreraCampeonato(benchmark::State& state) {
    Carrera(state, 0, 0);
}
BENCHMARK(CarreraCampeonato)->Unit(benchmark::kMillisecond)->Iterations(5);

void CarreraDensa(benchmark::State& state) {
    Carrera(state, 2, 23);
}
BENCHMARK(CarreraDensa)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

BENCHMARK_MAIN();
