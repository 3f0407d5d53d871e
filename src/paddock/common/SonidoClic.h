#pragma once

namespace engine {
class AudioSource;
}

// The click of a button or panel, shared by the scenes and the race's menus.
class SonidoClic {
public:
    // Plays the source's own clip once at full volume; a missing source is skipped.
    static void ActivarSonido(engine::AudioSource* sonido);
};
