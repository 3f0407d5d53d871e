// The career store: durable single-key writes, reads through the in-memory mirror, and the
// championship reset's 481-key batch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/PreferenceStore.h"

namespace {
// A store file in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    explicit BenchStore(bool sync_each_write = false) {
        std::string pattern = (std::filesystem::temp_directory_path() / "paddock-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = std::move(engine::PreferenceStore::Open(dir_ / "career.db", sync_each_write).store);
    }
    ~BenchStore() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    engine::PreferenceStore& operator*() { return *store_; }
    std::unique_ptr<engine::PreferenceStore>& owned() { return store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys.push_back("PUNTUACION_PLAYER_" + std::to_string(i % 20) + "_CIRCUITO_" +
                       std::to_string(i / 20 % 24) + "_COCHE_" + std::to_string(i / 480));
    return keys;
}

// Each write is its own committed transaction (WAL, synchronous=NORMAL): safe from a killed process.
void DurableWrite(benchmark::State& state) {
    BenchStore store(state.range(0) != 0);
    auto keys = Keys(1440);
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        bool ok = (*store).SetInt(keys[i % keys.size()], i);
        benchmark::DoNotOptimize(ok);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// 0: WAL + NORMAL (the game's setting); 1: WAL + FULL, a flush to disk per write, for comparison.
BENCHMARK(DurableWrite)->ArgName("sync_each_write")->Arg(0)->Arg(1)->UseRealTime();

void MirrorRead(benchmark::State& state) {
    BenchStore store;
    auto keys = Keys(1440);
    std::vector<engine::PreferenceEntry> all;
    all.reserve(keys.size());
    for (const auto& k : keys) all.push_back({k, 3});
    (*store).SetMany(all);
    std::size_t i = 0;
    long long sum = 0;
    for ([[maybe_unused]] auto _ : state) {
        sum += (*store).GetInt(keys[i], 0);
        if (++i == keys.size()) i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MirrorRead);

// A getter as the game calls it: the key is built by concatenation on every call.
void CareerGetter(benchmark::State& state) {
    BenchStore store;
    auto previous = engine::PreferenceStore::SetCurrent(std::move(store.owned()));
    int i = 0;
    long long sum = 0;
    for ([[maybe_unused]] auto _ : state) {
        sum += DatosCoches::GetEstadoMantenimiento(i % 6, i % 3);
        ++i;
    }
    benchmark::DoNotOptimize(sum);
    store.owned() = engine::PreferenceStore::SetCurrent(std::move(previous));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CareerGetter);

void ChampionshipReset(benchmark::State& state) {
    BenchStore store;
    auto previous = engine::PreferenceStore::SetCurrent(std::move(store.owned()));
    for ([[maybe_unused]] auto _ : state) DatosGenerales::ReiniciarCampeonato(0);
    store.owned() = engine::PreferenceStore::SetCurrent(std::move(previous));
}
BENCHMARK(ChampionshipReset)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
