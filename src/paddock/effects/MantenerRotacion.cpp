#include "effects/MantenerRotacion.h"

#include "platform/GameObject.h"

void MantenerRotacion::Update() {
    transform().SetRotation(engine::Quaternion::Identity());
}
