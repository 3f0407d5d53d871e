#include "scenes/MusicaFondo.h"

#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

void MusicaFondo::Awake() {
    engine::Engine& e = engine::Engine::Get();
    e.DontDestroyOnLoad(&gameObject());
    if (e.FindAllWithTag(kEtiqueta).size() > 1) {
        e.Destroy(&gameObject());
        return;
    }
    fuente_ = gameObject().AddComponent<engine::AudioSource>();
}

void MusicaFondo::Start() {
    if (!fuente_) return;
    fuente_->volume = 0.5f;
    fuente_->clip = sound_clip;
    fuente_->loop = true;
    fuente_->music = true;  // follows the player's music level
    fuente_->pitch = 0.8f;
    if (!fuente_->isPlaying()) fuente_->Play();
}

void MusicaFondo::Update() {
    if (fuente_) fuente_->mute = !DatosGenerales::reproducir_musica_menus;
}
