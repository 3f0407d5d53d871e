#include "platform/AudioSystem.h"

#include <algorithm>

namespace engine {

void AudioSystem::AddClip(AudioClip clip) {
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

const AudioClip* AudioSystem::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

float AudioSystem::ClipLength(const std::string& name) const {
    const AudioClip* c = Clip(name);
    return c ? c->length() : 0.0f;
}

void AudioSystem::Remove(AudioSource* s) {
    std::erase(sources_, s);
    std::erase_if(one_shots_, [s](const OneShot& o) { return o.source == s; });
}

}  // namespace engine
