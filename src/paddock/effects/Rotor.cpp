#include "effects/Rotor.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void Rotor::Update() {
    engine::Transform& t = transform();
    t.localRotation = t.localRotation * engine::Quaternion::AngleAxis(
                                            velocidad_rotacion * engine::Time::deltaTime(), {0, 1, 0});
}
