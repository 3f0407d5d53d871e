#pragma once
#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace engine {

// Small building blocks for the game's synthesised sounds: tones, noise, envelopes, a filter and
// loop seams. Works on mono float buffers at one sample rate; deterministic for a given seed.
class SoundSynth {
public:
    explicit SoundSynth(int sample_rate, std::uint64_t seed = 7) : rate_(sample_rate), random_(seed) {}

    int rate() const { return rate_; }
    std::vector<float> Silence(float seconds) const;
    std::size_t Samples(float seconds) const {
        return static_cast<std::size_t>(seconds * static_cast<float>(rate_));
    }

    // Adds a sine of `freq` Hz with `amp`, from `start` seconds for `seconds`, with a bell-like
    // exponential decay (`decay` per second; 0 = steady).
    void AddTone(std::vector<float>& out, float start, float seconds, float freq, float amp, float decay,
                 float attack = 0.004f) const;
    // Adds white noise shaped the same way.
    void AddNoise(std::vector<float>& out, float start, float seconds, float amp, float decay);
    // One-pole low-pass (cutoff in Hz), in place.
    void LowPass(std::vector<float>& buf, float cutoff) const;
    // One-pole high-pass, in place.
    void HighPass(std::vector<float>& buf, float cutoff) const;
    // Fades the last `seconds` into the start, so the buffer (now shorter by that much) loops without a
    // click.
    void MakeLoop(std::vector<float>& buf, float seconds) const;
    // Scales so the loudest sample is `peak`.
    static void Normalize(std::vector<float>& buf, float peak);
    // Short fades at both ends against clicks.
    void Declick(std::vector<float>& buf, float seconds = 0.003f) const;
    Random& random() { return random_; }

private:
    int rate_;
    Random random_;
};

}  // namespace engine
