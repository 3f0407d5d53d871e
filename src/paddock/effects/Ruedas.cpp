#include "effects/Ruedas.h"

#include <cmath>

#include "platform/Time.h"
#include "race/Coche.h"

void Ruedas::Start() {
    if (ruedas_delanteras) reposo_ = ruedas_delanteras->transform().localRotation;
}

void Ruedas::Update() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche || script_coche->en_parada || !ruedas_delanteras) return;
    float giro = giro_ - 500.0f * script_coche->velocidad * engine::Time::deltaTime();
    giro_ = giro - 360.0f * static_cast<float>(static_cast<int>(giro / 360.0f));  // within a turn either way
    engine::Quaternion vuelta = reposo_ * engine::Quaternion::AngleAxis(giro_, engine::Vec3::Right());
    ruedas_delanteras->transform().localRotation = vuelta;
    if (ruedas_traseras) ruedas_traseras->transform().localRotation = vuelta;
}
