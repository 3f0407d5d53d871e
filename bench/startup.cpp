// Time from process start to the main menu's first frame, the game started as a player starts it,
// through the presentation: headless (where the presentation's two seconds are game time and cost
// no wall time) and in the offscreen window at the display's pace (where they are two seconds of
// wall time, taken off the figure); and in the window opened straight on the main menu. A script
// (or the frame limit) quits the game a few frames into the main menu, and the figure runs to the
// process's exit, so it is an upper bound.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A career past its first launch, so the presentation leads to the main menu.
struct Career {
    fs::path dir;
    Career() {
        std::string pattern = (fs::temp_directory_path() / "paddock-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        auto opened = engine::PreferenceStore::Open(dir / "career.db");
        if (opened.store) {
            opened.store->SetInt("IdiomaEstablecido", 1);
            opened.store->SetInt("ConsejosMostrados", 1);
        }
    }
    ~Career() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct Times {
    double wall = -1;  // negative when the game failed or did not end on the main menu
    double cpu = 0;    // user and system time of the game's process
};

// Runs the game to its exit.
Times Run(const Career& career, std::vector<std::string> args, bool window) {
    fs::path out = career.dir / "dump.txt";
    fs::path script = career.dir / "quit.txt";
    // Two seconds of presentation, the load, then two frames of the main menu.
    std::ofstream(script) << "time 2.05 quit\n";
    std::vector<std::string> all = {std::string(PADDOCK_BIN_DIR) + "/paddock",
                                    "--data-dir",
                                    career.dir.string(),
                                    "--quiet",
                                    "--dump-ui",
                                    "--script",
                                    script.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
    if (window) {
        env_strings.emplace_back("SDL_VIDEODRIVER=offscreen");
        env_strings.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    std::vector<char*> envp;
    envp.reserve(env_strings.size() + 1);
    for (auto& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto tv = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    std::ifstream dump(out);
    std::string first;
    std::getline(dump, first);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || first != "scene EscenaMenuPrincipal") return {};
    return {seconds, tv(usage.ru_utime) + tv(usage.ru_stime)};
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, bool window, double wait) {
    Career career;
    double cpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        Times t = Run(career, args, window);
        if (t.wall < 0) {
            state.SkipWithError("the game did not reach the main menu");
            return;
        }
        state.SetIterationTime(t.wall - wait);
        cpu += t.cpu;
    }
    // The processor time of the whole run, wait included: on a busy machine the wall figure waits
    // for a turn on a core, this one does not.
    state.counters["cpu_s"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}

constexpr double kPresentationWait = 2.0;

void HeadlessLaunchToMainMenu(benchmark::State& state) {
    Measure(state, {"--headless"}, false, 0.0);
}
BENCHMARK(HeadlessLaunchToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void WindowLaunchToMainMenuLessTheWait(benchmark::State& state) {
    Measure(state, {}, true, kPresentationWait);
}
BENCHMARK(WindowLaunchToMainMenuLessTheWait)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window opened straight on the main menu, quit after its first frame: no presentation at all,
// so its processor time is the start-up's own.
void WindowStraightToMainMenu(benchmark::State& state) {
    Measure(state, {"--scene", "EscenaMenuPrincipal", "--frames", "1"}, true, 0.0);
}
BENCHMARK(WindowStraightToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

BENCHMARK_MAIN();
