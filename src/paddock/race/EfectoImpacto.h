#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Coche;
class EnderezarCoche;

// The spin, smoke and skid sound of a car in an incident.
class EfectoImpacto : public engine::Component {
public:
    // Without a body to turn, Update does nothing.
    engine::GameObject* mesh_coche = nullptr;
    engine::GameObject* humo = nullptr;
    Coche* script_coche = nullptr;
    EnderezarCoche* script_enderezar_coche = nullptr;
    bool activar_impacto = false;
    // Signed degrees per second; ActivarImpacto sets it to -2 * v, DesactivarImpacto to 0.
    float velocidad_giro = 0.0f;
    engine::AudioSource* sonido_frenada = nullptr;

    void Start() override;
    // The spin turns the body mesh and bends the skid sound; the incident itself is the car's.
    void Update() override;
    bool LooksOnly() const override { return true; }

    void ActivarImpacto(float v);
    void DesactivarImpacto();
    bool GetActivarImpacto() const { return activar_impacto; }
    engine::Routine ActivarSonidoFrenada(float t);
    engine::Routine DesactivarSonidoFrenada(float t);

private:
    bool EsPlayer() const;
};
