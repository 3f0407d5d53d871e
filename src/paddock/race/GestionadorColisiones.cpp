/*
 * Flags both cars as colliding on a trigger contact tagged PlayerIA, ignoring further contacts
 * while this car's own flag is still set.
 */
#include "race/GestionadorColisiones.h"

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "race/Coche.h"

void GestionadorColisiones::OnTriggerEnter(engine::Collider& other) {
    if (!script_coche) script_coche = GetComponent<Coche>();
    if (!script_coche || other.gameObject().tag != "PlayerIA" || script_coche->colisionando) return;
    script_coche->SetColisionando(true);
    if (Coche* otro = other.gameObject().GetComponent<Coche>()) otro->SetColisionando(true);
}
