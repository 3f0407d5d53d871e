/*
 * Builds up one spin angle from the car's speed and turns both wheel groups to it, holding it
 * still during a pit stop.
 */
#include "race/Ruedas.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/Coche.h"

void Ruedas::Start() {
    if (ruedas_delanteras) reposo_ = ruedas_delanteras->transform().localRotation;
}

void Ruedas::Update() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche || script_coche->en_parada || !ruedas_delanteras) return;
    // The remainder keeps the angle within 180 either way: from -100, speed 10 over 0.02 s takes
    // off 100, and -200 becomes 160.
    giro_ = std::remainder(giro_ - 500.0f * script_coche->velocidad * engine::Time::deltaTime(), 360.0f);
    if (!gameObject().engine().drawsFrames()) return;
    engine::Quaternion giro = reposo_ * engine::Quaternion::AngleAxis(giro_, engine::Vec3::Right());
    ruedas_delanteras->transform().localRotation = giro;
    if (ruedas_traseras) ruedas_traseras->transform().localRotation = giro;
}
