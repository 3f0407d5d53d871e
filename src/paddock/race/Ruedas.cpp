#include "race/Ruedas.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"

void Ruedas::Update() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche || script_coche->en_parada || !ruedas_delanteras) return;
    engine::Transform& delanteras = ruedas_delanteras->transform();
    float grados = -500.0f * script_coche->velocidad * engine::Time::deltaTime();
    delanteras.localRotation = delanteras.localRotation * engine::Quaternion::AngleAxis(grados, engine::Vec3::Right());
    if (ruedas_traseras) ruedas_traseras->transform().localRotation = delanteras.localRotation;
}
