#include "achievements/OrientarTrofeos.h"

#include "platform/GameObject.h"

void OrientarTrofeos::Start() {
    if (!coches) return;
    transform().LookAt(coches->transform().position());
    transform().SetEulerAngles({0, transform().eulerAngles().y, 0});
}
