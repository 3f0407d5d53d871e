#include "art/SonidoVisor.h"

#include "art/CocheVisor.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SoundLibrary.h"

namespace {
engine::AudioSource* Bucle(engine::Engine& e, const char* nombre, const char* clip, float volumen) {
    auto* s = e.CreateObject(nombre)->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->volume = volumen;
    s->playOnAwake = true;
    return s;
}
}  // namespace

void SonidoVisor::Update() {
    auto* motor = GetComponent<engine::AudioSource>();
    if (!motor || !coche) return;
    // Four gears across the speed range, each one sweeping the note up by about half.
    float v = coche->velocidad();
    float marcha = 15.0f;
    float dentro = v - marcha * static_cast<float>(static_cast<int>(v / marcha));
    motor->pitch = 0.75f + 0.5f * dentro / marcha + 0.05f * v / marcha;
}

void SonidoVisor::Construir(engine::Engine& e, CocheVisor& jugador) {
    engine::AudioSource* motor = Bucle(e, "SonidoMotorPlayer", engine::SoundLibrary::kEngine, 0.45f);
    motor->gameObject().AddComponent<SonidoVisor>()->coche = &jugador;
    Bucle(e, "SonidoCochesFondo", engine::SoundLibrary::kField, 0.35f);
    Bucle(e, "SonidoAmbiente0", engine::SoundLibrary::kAmbience0, 0.3f);
    Bucle(e, "SonidoViento", engine::SoundLibrary::kWind, 0.2f);
}
