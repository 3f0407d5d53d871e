#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kTau = 6.283185307179586f;
}

std::vector<float> SoundSynth::Silence(float seconds) const {
    return std::vector<float>(Samples(seconds), 0.0f);
}

void SoundSynth::AddTone(std::vector<float>& out, float start, float seconds, float freq, float amp,
                         float decay, float attack) const {
    std::size_t s0 = Samples(start), n = Samples(seconds);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    float dt = 1.0f / static_cast<float>(rate_);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * dt;
        float env = std::exp(-decay * t) * std::min(1.0f, attack > 0 ? t / attack : 1.0f);
        out[s0 + i] += amp * env * std::sin(kTau * freq * t);
    }
}

void SoundSynth::AddNoise(std::vector<float>& out, float start, float seconds, float amp, float decay) {
    std::size_t s0 = Samples(start), n = Samples(seconds);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    float dt = 1.0f / static_cast<float>(rate_);
    for (std::size_t i = 0; i < n; ++i)
        out[s0 + i] += amp * std::exp(-decay * static_cast<float>(i) * dt) * random_.Real(-1.0f, 1.0f);
}

void SoundSynth::LowPass(std::vector<float>& buf, float cutoff) const {
    float a = 1.0f - std::exp(-kTau * cutoff / static_cast<float>(rate_));
    float y = 0;
    for (float& x : buf) x = y += a * (x - y);
}

void SoundSynth::HighPass(std::vector<float>& buf, float cutoff) const {
    float a = 1.0f - std::exp(-kTau * cutoff / static_cast<float>(rate_));
    float low = 0;
    for (float& x : buf) {
        low += a * (x - low);
        x -= low;
    }
}

void SoundSynth::MakeLoop(std::vector<float>& buf, float seconds) const {
    std::size_t f = std::min(Samples(seconds), buf.size() / 2);
    std::size_t keep = buf.size() - f;
    for (std::size_t i = 0; i < f; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(f);
        buf[i] = buf[i] * t + buf[keep + i] * (1 - t);
    }
    buf.resize(keep);
}

void SoundSynth::Normalize(std::vector<float>& buf, float peak) {
    float m = 0;
    for (float x : buf) m = std::max(m, std::fabs(x));
    if (m <= 1e-9f) return;
    for (float& x : buf) x *= peak / m;
}

void SoundSynth::Declick(std::vector<float>& buf, float seconds) const {
    std::size_t f = std::min(Samples(seconds), buf.size() / 2);
    for (std::size_t i = 0; i < f; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(f);
        buf[i] *= g;
        buf[buf.size() - 1 - i] *= g;
    }
}

}  // namespace engine
