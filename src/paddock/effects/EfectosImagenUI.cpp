#include "effects/EfectosImagenUI.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

void EfectosImagenUI::Start() {
    escala_inicial = transform().localScale.x;
}

void EfectosImagenUI::Update() {
    engine::Transform& t = transform();
    // Clockwise on the screen is a negative turn about the axis that points at the viewer.
    float giro = 0.0f;
    if (giro_derecha)
        giro = -velocidad_giro;
    else if (giro_izquierda)
        giro = velocidad_giro;
    if (giro != 0.0f)
        t.localRotation =
            t.localRotation * engine::Quaternion::AngleAxis(giro * engine::Time::deltaTime(), {0, 0, 1});
    if (escalar_activado) {
        float escala = escala_inicial + rango_escala * std::sin(engine::Time::time() * velocidad_escala);
        t.localScale = {escala, escala, t.localScale.z};
    }
}
