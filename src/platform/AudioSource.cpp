#include "platform/AudioSource.h"

#include "platform/AudioSystem.h"
#include "platform/Engine.h"

namespace engine {

AudioSource::AudioSource() {
    Engine::Get().audio().Add(this);
}
AudioSource::~AudioSource() {
    if (Engine::Exists()) Engine::Get().audio().Remove(this);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    playing_ = true;
    time = 0;
}

void AudioSource::PlayOneShot(const std::string& clip_name, float volume_scale) {
    Engine::Get().audio().QueueOneShot({this, clip_name, volume_scale});
}

void AudioSource::Stop() {
    playing_ = false;
    time = 0;
}

float AudioSource::clipLength() const {
    return Engine::Get().audio().ClipLength(clip);
}

void AudioSource::Update() {
    // Keeps the playback position without a mixer so that a non-looping clip ends on its own.
    if (!playing_) return;
    time += Engine::Get().clock().unscaledDeltaTime() * (pitch < 0 ? -pitch : pitch);
    float len = clipLength();
    if (len <= 0) return;
    if (time >= len) {
        if (loop)
            time -= len;
        else
            Stop();
    }
}

}  // namespace engine
