#include "common/SonidoClic.h"

#include "platform/AudioSource.h"

void SonidoClic::ActivarSonido(engine::AudioSource* sonido) {
    if (!sonido) return;
    sonido->PlayOneShot(sonido->clip, 1.0f);
}
