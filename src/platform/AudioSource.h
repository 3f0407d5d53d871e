#pragma once
#include <string>

#include "platform/Component.h"

namespace engine {

// A sound emitter's state: clip, playing, loop, mute, volume, pitch, playback position.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::string clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    // Music follows the player's music level; everything else the effects level.
    bool music = false;
    float pitch = 1.0f;
    // Seconds into the clip; the mixer advances it (headless: the frame loop).
    float time = 0.0f;

    void Play();
    void PlayOneShot(const std::string& clip_name, float volume_scale = 1.0f);
    void Stop();
    void Pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Length of the current clip in seconds (0 when the library has no such clip).
    float clipLength() const;

    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
};

}  // namespace engine
