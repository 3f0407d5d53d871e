// The viewer (20 cars, chase camera, minimap, a race-style HUD) drawn at 1280x720 through the
// offscreen video driver: frame time (mean and 95th percentile), frames per second, time to the
// first frame, and resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "art/EscenaVisor.h"
#include "platform/Engine.h"
#include "platform/SoundLibrary.h"
#include "platform/sdl/WindowDriver.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Viewer {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::sdl::WindowDriver> driver;
    double first_frame_ms = 0;
    bool ok = false;

    Viewer() {
        auto start = Clock::now();
        engine = std::make_unique<engine::Engine>(1);
        engine::SoundLibrary::RegisterAll(engine->audio());
        EscenaVisor::Registrar(*engine, {});
        engine->LoadScene("Visor");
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
    }
};

void BM_ViewerFrame(benchmark::State& state) {
    static Viewer viewer;
    if (!viewer.ok) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<double> ms;
    for ([[maybe_unused]] auto _ : state) {
        auto t0 = Clock::now();
        viewer.driver->Advance(1);
        viewer.driver->Present();
        viewer.driver->Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    bench::ReportFrameTimes(state, std::move(ms), *viewer.driver, viewer.first_frame_ms);
}
BENCHMARK(BM_ViewerFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed; an explicit choice wins
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
