#pragma once
#include <string>

#include "platform/Component.h"

namespace engine {
class AudioSource;
}

// The menus' background music. It survives scene changes; a second one arriving with a new scene
// removes itself, so the first keeps playing without a restart. Muted while the menu music is off
// (during races).
class MusicaFondo : public engine::Component {
public:
    static constexpr const char* kEtiqueta = "ObjetoMusicaFondo";

    std::string sound_clip;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::AudioSource* fuente() const { return fuente_; }

private:
    engine::AudioSource* fuente_ = nullptr;
};
