#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"

namespace engine::sdl {
namespace {
// Beyond this gap between the source's clock and ours, the source has been restarted or moved.
constexpr double kResyncSeconds = 0.2;
}  // namespace

float AudioMixer::Level(const AudioSystem& system, const AudioSource& source) {
    const AudioSystem::Levels& l = system.levels;
    float channel = source.music ? l.music : l.effects;
    return std::clamp(l.master, 0.0f, 1.0f) * std::clamp(channel, 0.0f, 1.0f);
}

bool AudioMixer::Mix(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out,
                     int frames) {
    const auto n = static_cast<double>(clip.samples.size());
    if (n < 2) return false;
    for (int i = 0; i < frames; ++i) {
        if (position >= n) {
            if (!loop) return false;
            position = std::fmod(position, n);
        }
        auto i0 = static_cast<std::size_t>(position);
        std::size_t i1 = i0 + 1 < clip.samples.size() ? i0 + 1 : (loop ? 0 : i0);
        auto frac = static_cast<float>(position - static_cast<double>(i0));
        out[i] += gain * (clip.samples[i0] + (clip.samples[i1] - clip.samples[i0]) * frac);
        position += step;
    }
    return true;
}

void AudioMixer::Render(AudioSystem& system, float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    const auto& sources = system.sources();
    float master = std::max(0.0f, system.masterVolume);

    // Forget voices of sources that stopped or went away.
    std::erase_if(voices_, [&](const auto& kv) {
        return std::find(sources.begin(), sources.end(), kv.first) == sources.end() || !kv.first->isPlaying();
    });
    for (const AudioSource* src : sources) {
        if (!src->isPlaying()) continue;
        const AudioClip* clip = system.Clip(src->clip);
        if (!clip || clip->samples.empty()) continue;
        Voice& v = voices_[src];
        double len = static_cast<double>(clip->samples.size()) / clip->sampleRate;
        double ours = v.position / clip->sampleRate;
        double gap = std::fabs(ours - src->time);
        if (src->loop) gap = std::min(gap, len - gap);
        if (v.clip != src->clip || gap > kResyncSeconds) {
            v.clip = src->clip;
            v.position = std::clamp(static_cast<double>(src->time), 0.0, len) * clip->sampleRate;
        }
        double step = std::fabs(src->pitch) * clip->sampleRate / rate_;
        float gain = src->mute ? 0.0f : std::max(0.0f, src->volume) * master * Level(system, *src);
        Mix(*clip, v.position, step, src->loop, gain, out, frames);
    }

    for (const auto& shot : system.TakeOneShots())
        if (const AudioClip* clip = system.Clip(shot.clip); clip && !clip->samples.empty())
            shots_.push_back({shot.source, clip, shot.volume});
    std::erase_if(shots_, [&](Shot& s) {
        if (std::find(sources.begin(), sources.end(), s.source) == sources.end()) return true;
        float gain = s.source->mute
                         ? 0.0f
                         : std::max(0.0f, s.volume * s.source->volume) * master * Level(system, *s.source);
        double step = std::fabs(s.source->pitch) * s.clip->sampleRate / rate_;
        return !Mix(*s.clip, s.position, step, false, gain, out, frames);
    });

    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::sdl
