// The frame loop's own cost: 1,000 objects, each with one trivial per-frame component.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void FrameLoop(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Engine e;
    e.RegisterScene("bench", [objects](engine::Engine& en) {
        for (int i = 0; i < objects; ++i) en.CreateObject("o" + std::to_string(i))->AddComponent<Spinner>();
    });
    e.LoadScene("bench");
    e.Step();
    for ([[maybe_unused]] auto _ : state) e.Step();
    // Seconds per component per frame (printed with an SI prefix: "15n" is 15 ns).
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(objects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoop)->Arg(1000);

struct Sleeper : engine::Component {
    int wakes = 0;
    engine::Routine Loop() {
        for (;;) {
            ++wakes;
            co_await engine::WaitSeconds{0.1f};
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

void RoutinesWaiting(benchmark::State& state) {
    engine::Engine e;
    e.RegisterScene("bench", [](engine::Engine& en) {
        for (int i = 0; i < 1000; ++i) en.CreateObject("r")->AddComponent<Sleeper>();
    });
    e.LoadScene("bench");
    e.Step();
    for ([[maybe_unused]] auto _ : state) e.Step();
}
BENCHMARK(RoutinesWaiting);
}  // namespace

BENCHMARK_MAIN();
