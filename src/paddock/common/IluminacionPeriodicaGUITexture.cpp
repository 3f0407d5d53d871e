#include "common/IluminacionPeriodicaGUITexture.h"

#include <cmath>

#include "platform/Time.h"

void IluminacionPeriodicaGUITexture::Start() {
    if (!array_iconos.empty() && array_iconos[0]) intensidad_inicial = array_iconos[0]->color.a;
}

void IluminacionPeriodicaGUITexture::Update() {
    float alfa = intensidad_inicial + rango * std::sin(engine::Time::time() * velocidad);
    for (engine::Image* icono : array_iconos)
        if (icono) icono->color.a = alfa;
}

void IluminacionPeriodicaGUITexture::OnDisable() {
    if (!reestablecer_alfa_al_desactivar_script) return;
    for (engine::Image* icono : array_iconos)
        if (icono) icono->color.a = 1.0f;
}
