#include "art/CocheVisor.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"

using engine::Vec3;

float CocheVisor::Curvatura(float adelante) const {
    return Vec3::Angle(trazado->Direccion(distancia), trazado->Direccion(distancia + adelante));
}

void CocheVisor::Colocar() {
    if (!trazado) return;
    desplazamiento_ = desplazamientoCarril();
    velocidad_ = velocidad_base;
    Update();
}

void CocheVisor::Update() {
    if (!trazado) return;
    float dt = engine::Engine::Get().clock().deltaTime();
    float curva = Curvatura(25.0f);
    float objetivo = velocidad_base * (curva > 6.0f ? 0.72f : 1.0f);
    velocidad_ += (objetivo - velocidad_) * std::clamp(1.5f * dt, 0.0f, 1.0f);
    distancia += velocidad_ * dt;
    desplazamiento_ += (desplazamientoCarril() - desplazamiento_) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    Vec3 dir = trazado->Direccion(distancia);
    Vec3 derecha = Vec3::Cross(Vec3::Up(), dir).Normalized();
    transform().SetPosition(trazado->Posicion(distancia) + derecha * desplazamiento_);
    transform().SetRotation(engine::Quaternion::LookRotation(dir));
    if (luz_freno) luz_freno->emitting = Curvatura(70.0f) > 12.0f && Curvatura(8.0f) < 3.0f;
}
