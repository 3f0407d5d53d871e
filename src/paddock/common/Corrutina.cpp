#include "common/Corrutina.h"

#include "platform/Time.h"

bool Corrutina::Esperar(float tiempo_espera) {
    tiempo_actual += engine::Time::deltaTime();
    if (tiempo_actual > tiempo_espera) {
        tiempo_actual = 0.0f;
        return true;
    }
    return false;
}
