#include "race/Ruedas.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"

void Ruedas::Update() {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche || script_coche->en_parada || !ruedas_delanteras) return;
    ruedas_delanteras->transform().Rotate({-500.0f * script_coche->velocidad * engine::Time::deltaTime(), 0.0f, 0.0f});
    if (ruedas_traseras) ruedas_traseras->transform().localRotation = ruedas_delanteras->transform().localRotation;
}
