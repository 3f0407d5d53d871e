#pragma once
// Frame-time statistics and resident memory shared by the window benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/WindowDriver.h"

namespace bench {

inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return 0;
}

// fps, mean and p95 of the frame times (ms), the last frame's draw and simulation times, the
// time to the first frame and resident memory.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double> ms,
                             const engine::sdl::WindowDriver& driver, double first_frame_ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    double mean = 0;
    for (double v : ms) mean += v;
    mean /= static_cast<double>(ms.size());
    state.counters["fps"] = 1000.0 / mean;
    state.counters["mean_ms"] = mean;
    state.counters["p95_ms"] = ms[static_cast<std::size_t>(static_cast<double>(ms.size() - 1) * 0.95)];
    state.counters["draw_ms"] = driver.lastDrawSeconds() * 1000.0;
    state.counters["sim_ms"] = driver.lastSimulationSeconds() * 1000.0;
    state.counters["first_frame_ms"] = first_frame_ms;
    state.counters["rss_mb"] = ResidentMegabytes();
}

}  // namespace bench
