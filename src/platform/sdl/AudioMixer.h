#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {
class AudioSource;
class AudioSystem;
}  // namespace engine

namespace engine::sdl {

// Mixes the engine's audio sources to one mono stream: each playing source at its volume and pitch
// (linear-interpolation resampling), one-shots on top, all scaled by the master volume and the
// player's levels. Keeps its
// own playback positions and follows a source's `time` when it jumps (a restart, a seek).
class AudioMixer {
public:
    explicit AudioMixer(int output_rate = 44100) : rate_(output_rate) {}
    int rate() const { return rate_; }
    // Overwrites `out` with the next `frames` samples.
    void Render(AudioSystem& system, float* out, int frames);
    std::size_t activeVoices() const { return voices_.size() + shots_.size(); }

private:
    struct Voice {
        std::string clip;
        double position = 0;  // in clip samples
    };
    struct Shot {
        const AudioSource* source;
        const AudioClip* clip;
        float volume;
        double position = 0;
    };
    // The player's level for a source: the master level times its channel's (music or effects).
    static float Level(const AudioSystem& system, const AudioSource& source);
    // Adds the clip from `position` at `step` clip samples per output sample; returns false at the
    // end of a clip that does not loop.
    static bool Mix(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out,
                    int frames);

    int rate_;
    std::map<const AudioSource*, Voice> voices_;
    std::vector<Shot> shots_;
};

}  // namespace engine::sdl
