#pragma once
#include <string>

#include "platform/AudioSource.h"
#include "platform/Routine.h"

// The one guarded scene loader and the click helper shared by every scene.
class Utilidades {
public:
    // A delayed load is pending; further requests are dropped until it has been issued.
    static bool cargando_escena;

    // A routine the caller starts: waits `retardo` seconds of game time, then loads `escena`.
    // Dropped at once while another load is pending.
    static engine::Routine CargarEscena(std::string escena, float retardo);
    // Plays the source's own clip once at full volume; a missing source is skipped.
    static void ActivarSonido(engine::AudioSource* sonido);
};
