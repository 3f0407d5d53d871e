#pragma once
#include <array>
#include <cstdint>

namespace engine {

// A small, fast, portable generator (xoshiro128**), so that a seed gives the same draws on every build.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // The generator's whole state, to carry on a stream later exactly where it stood (a replay).
    State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    void SetState(const State& state) {
        for (std::size_t i = 0; i < state.size(); ++i) s_[i] = state[i];
    }

    std::uint32_t NextU32();
    // Integer in [lo, hi], both ends included. hi < lo gives lo.
    int Int(int lo, int hi);
    // Integer in [lo, hi_exclusive); an empty range gives lo.
    int IntBelow(int lo, int hi_exclusive) { return hi_exclusive <= lo ? lo : Int(lo, hi_exclusive - 1); }
    // Real in the closed interval [lo, hi].
    float Real(float lo, float hi);
    // Real in [0, 1].
    float Value() { return Real(0.0f, 1.0f); }

private:
    std::uint32_t s_[4];
};

}  // namespace engine
