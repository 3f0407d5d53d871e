#include "platform/AudioSystem.h"

#include <algorithm>

namespace engine {

void AudioSystem::AddClip(AudioClip clip) {
    std::string name = clip.name;
    builders_.erase(name);
    promised_lengths_.erase(name);
    clips_[name] = std::move(clip);
}

void AudioSystem::AddClipBuilder(const std::string& name, std::function<AudioClip()> builder, float length) {
    clips_.erase(name);
    builders_[name] = std::move(builder);
    if (length > 0.0f)
        promised_lengths_[name] = length;
    else
        promised_lengths_.erase(name);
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
    if (auto it = promised_lengths_.find(name); it != promised_lengths_.end() && !clips_.contains(name))
        return it->second;
    const AudioClip* c = Clip(name);
    return c ? c->length() : 0.0f;
}

void AudioSystem::Remove(AudioSource* s) {
    std::erase(sources_, s);
    std::erase_if(one_shots_, [s](const OneShot& o) { return o.source == s; });
}

}  // namespace engine
