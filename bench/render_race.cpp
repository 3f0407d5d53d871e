// A championship race scene (circuit 0, 20 cars on the art kit's bodies, the road ribbon and scenery,
// the whole race HUD and the minimap) drawn at 1280x720 through the offscreen video driver while the
// race runs: frame time (mean and 95th percentile), frames per second, time to the first frame and
// resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "career/DatosGenerales.h"
#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "platform/sdl/WindowDriver.h"
#include "scenes/EscenaJuego.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Race {
    std::unique_ptr<engine::PreferenceStore> previous;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::sdl::WindowDriver> driver;
    double first_frame_ms = 0;
    bool ok = false;

    Race() {
        previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        auto start = Clock::now();
        engine = std::make_unique<engine::Engine>(3);
        engine::SoundLibrary::RegisterAll(engine->audio());
        DatosGenerales::modo = TipoModo::carrera;
        EscenaJuego::RegistrarEscenas(*engine);
        engine->LoadScene(EscenaJuego::NombreEscena(0));
        engine::sdl::WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.audio = false;
        driver = std::make_unique<engine::sdl::WindowDriver>(*engine, o);
        std::string error;
        ok = driver->Open(error);
        if (!ok) return;
        driver->Advance(1);
        driver->Finish();
        first_frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        driver->Present();
        // On to the racing: past the start, with the start reminder closed.
        for (int i = 0; i < 600; ++i) Step();
    }
    // One frame, closing any central panel as a player would (they pause the race).
    void Step() {
        engine::Automation automation(*engine);
        for (int k = 0; k < 5; ++k)
            automation.Press("CanvasCarrera/Menus/PanelInformacion_" + std::to_string(k) + "/BotonCerrar");
        driver->Advance(1);
        driver->Present();
    }
};

void BM_RaceFrame(benchmark::State& state) {
    static Race race;
    if (!race.ok) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<double> ms;
    for ([[maybe_unused]] auto _ : state) {
        auto t0 = Clock::now();
        race.Step();
        race.driver->Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    bench::ReportFrameTimes(state, std::move(ms), *race.driver, race.first_frame_ms);
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed; an explicit choice wins
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
