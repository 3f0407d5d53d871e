/*
 * Looks up the driver's name once, by the car object's name.
 */
#include "race/Piloto.h"

#include "career/DatosPilotos.h"
#include "platform/GameObject.h"

void Piloto::Start() {
    nombre_piloto = DatosPilotos::GetNombrePilotoPorNombreCoche(gameObject().name);
}
