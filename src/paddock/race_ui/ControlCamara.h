#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "race_ui/TipoVistaCamara.h"

class GestionadorRendimientoJuego;

namespace engine {
class ChaseCamera;
}

// Front and rear chase views and five camera distances; each distance also picks the car models.
class ControlCamara : public engine::Component {
public:
    TipoVistaCamara tipo_vista = TipoVistaCamara::trasera;
    int estado_camara = 2;
    // Base distance of each step: follow distance d (steps 0, 1) or 2.5 d (steps 2-4), height d.
    float distancia_cam_0 = 3.0f;
    float distancia_cam_1 = 4.5f;
    float distancia_cam_2 = 4.0f;
    float distancia_cam_3 = 6.0f;
    float distancia_cam_4 = 12.0f;
    engine::ChaseCamera* script_camara = nullptr;  // on "CamaraExterior"
    GestionadorRendimientoJuego* script_gestionador_rendimiento = nullptr;

    void Awake() override;
    void Start() override;

    void CambiarSiguienteVistaCamara(int indice_tipo_vista);
    int GetEstadoCamara() const { return estado_camara; }
    engine::Routine DesactivarActivarAudioJuego();

    float DistanciaBase(int estado) const;
    float DistanciaSeguimiento(int estado) const;

private:
    void AplicarDistancia();
};
