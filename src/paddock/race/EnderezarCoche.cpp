#include "race/EnderezarCoche.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"

void EnderezarCoche::Update() {
    if (!mesh_coche || (script_coche && script_coche->colisionando)) return;
    engine::Transform& t = mesh_coche->transform();
    engine::Vec3 angulos = t.localEulerAngles();
    // Interpolates the angle value itself, so a body at 350 degrees turns back through 180.
    float factor = std::clamp(smooth * engine::Time::deltaTime(), 0.0f, 1.0f);
    angulos.y = angulos.y + (0.0f - angulos.y) * factor;
    t.SetLocalEulerAngles(angulos);
    if (angulos.y <= 0.01f) SetEnabled(false);
}
