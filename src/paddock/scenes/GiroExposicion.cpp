#include "scenes/GiroExposicion.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void GiroExposicion::Update() {
    transform().Rotate({0, grados_por_segundo * engine::Engine::Get().clock().unscaledDeltaTime(), 0});
}
