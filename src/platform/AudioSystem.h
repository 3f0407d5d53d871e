#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {

class AudioSource;

// The clip library, every live audio source and the master (listener) volume. The null driver only
// keeps this state; the window driver mixes it to the speakers.
class AudioSystem {
public:
    struct OneShot {
        const AudioSource* source;
        std::string clip;
        float volume;
    };

    // The player's levels from the settings, each 0 to 1; the game's own fades use masterVolume.
    struct Levels {
        float master = 1.0f;
        float music = 1.0f;
        float effects = 1.0f;
    };

    float masterVolume = 1.0f;
    Levels levels;

    void AddClip(AudioClip clip);
    // A clip made only when it is first asked for, so start-up pays for no sound it does not play.
    // A builder that says its clip's length (seconds, 0 when unknown) is not run to learn it.
    void AddClipBuilder(const std::string& name, std::function<AudioClip()> builder, float length = 0.0f);
    // The clip of that name (made now if it was only promised), or null when the library has none.
    const AudioClip* Clip(const std::string& name) const;
    float ClipLength(const std::string& name) const;
    // Whether the clip of that name has been made (false for one only promised, or none).
    bool ClipMade(const std::string& name) const { return clips_.contains(name); }

    void Add(AudioSource* s) { sources_.push_back(s); }
    void Remove(AudioSource* s);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // One-shot plays since the mixer last took them.
    void QueueOneShot(OneShot shot) { one_shots_.push_back(std::move(shot)); }
    std::vector<OneShot> TakeOneShots() { return std::exchange(one_shots_, {}); }
    std::size_t oneShotCount() const { return one_shots_.size(); }

private:
    mutable std::map<std::string, AudioClip> clips_;
    mutable std::map<std::string, std::function<AudioClip()>> builders_;
    std::map<std::string, float> promised_lengths_;
    std::vector<AudioSource*> sources_;
    std::vector<OneShot> one_shots_;
};

}  // namespace engine
