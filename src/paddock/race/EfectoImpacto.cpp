/*
 * Spins the car body during an incident. ActivarImpacto turns on the smoke and sets the spin,
 * Update rotates the body while the flag is up, and DesactivarImpacto ends it and hands the body
 * to EnderezarCoche. The skid sound belongs to the car tagged "Player" alone.
 */
#include "race/EfectoImpacto.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/EnderezarCoche.h"

void EfectoImpacto::Start() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_enderezar_coche) script_enderezar_coche = GetComponent<EnderezarCoche>();
    if (gameObject().tag == "Player" && !sonido_frenada)
        if (engine::GameObject* o = engine::Engine::Get().FindAny("SonidoFrenada"))
            sonido_frenada = o->GetComponent<engine::AudioSource>();
}

bool EfectoImpacto::EsPlayer() const {
    return gameObject().tag == "Player";
}

void EfectoImpacto::ActivarImpacto(float v) {
    if (humo) humo->SetActive(true);
    if (EsPlayer() && sonido_frenada && !sonido_frenada->isPlaying())
        StartRoutine(ActivarSonidoFrenada(0.0f));
    // The sign is reversed and the value doubled: v = 50 spins at -100 degrees per second.
    velocidad_giro = v * -2.0f;
    activar_impacto = true;
}

void EfectoImpacto::Update() {
    if (!activar_impacto || !mesh_coche) return;
    engine::Transform& cuerpo = mesh_coche->transform();
    engine::Vec3 eje = transform().up();
    float grados = velocidad_giro * engine::Time::deltaTime();
    // Multiplying on the left turns the body about the car's own up axis, given in world space.
    cuerpo.SetRotation(engine::Quaternion::AngleAxis(grados, eje) * cuerpo.rotation());
    engine::Vec3 local = cuerpo.localEulerAngles();
    // Keeps the turn about y and drops any tilt, so the body stays level with its parent.
    cuerpo.SetLocalEulerAngles({0.0f, local.y, 0.0f});
    // A spin of -100 gives pitch 1.0; a positive spin stays at the lower limit, 0.8.
    if (EsPlayer() && sonido_frenada) sonido_frenada->pitch = std::clamp(velocidad_giro * -0.01f, 0.8f, 1.2f);
}

void EfectoImpacto::DesactivarImpacto() {
    // A failed engine keeps its smoke.
    if (humo && !(script_coche && script_coche->fallo_motor)) humo->SetActive(false);
    velocidad_giro = 0.0f;
    activar_impacto = false;
    if (EsPlayer() && sonido_frenada) StartRoutine(DesactivarSonidoFrenada(0.0f));
    // EnderezarCoche switches itself off once the body is straight, so each incident has to enable
    // it again.
    if (script_enderezar_coche) script_enderezar_coche->SetEnabled(true);
}

engine::Routine EfectoImpacto::ActivarSonidoFrenada(float t) {
    co_await engine::WaitSeconds{t};
    if (sonido_frenada) sonido_frenada->Play();
}

engine::Routine EfectoImpacto::DesactivarSonidoFrenada(float t) {
    co_await engine::WaitSeconds{t};
    if (sonido_frenada) sonido_frenada->Stop();
}
