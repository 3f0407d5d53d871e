#include "platform/AudioSystem.h"

#include <algorithm>

namespace engine {

void AudioSystem::AddClip(AudioClip clip) {
    std::string name = clip.name;
    builders_.erase(name);
    clips_[name] = std::move(clip);
}

void AudioSystem::AddClipBuilder(const std::string& name, std::function<AudioClip()> builder) {
    clips_.erase(name);
    builders_[name] = std::move(builder);
}

const AudioClip* AudioSystem::Clip(const std::string& name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    auto promised = builders_.find(name);
    if (promised == builders_.end()) return nullptr;
    AudioClip made = promised->second();
    made.name = name;
    builders_.erase(promised);
    return &(clips_[name] = std::move(made));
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
