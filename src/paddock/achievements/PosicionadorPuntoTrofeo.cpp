#include "achievements/PosicionadorPuntoTrofeo.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

void PosicionadorPuntoTrofeo::Update() {
    engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    const engine::Transform& t = camara->transform();
    transform().SetPosition(t.position() + t.forward() * distancia);
    transform().SetRotation(t.rotation());
}
