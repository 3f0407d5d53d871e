#include "effects/GiroPeriodico.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

void GiroPeriodico::Update() {
    float angulo = angulo_maximo * std::sin(engine::Time::time() * velocidad_rotacion);
    transform().localRotation = engine::Quaternion::AngleAxis(angulo, {0, 1, 0});
}
