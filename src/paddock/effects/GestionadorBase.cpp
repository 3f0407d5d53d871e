#include "effects/GestionadorBase.h"

#include "platform/GameObject.h"

void GestionadorBase::Start() {
    transform().localPosition.y = -1.0f;
}
