/*
 * Moves the chase camera through five distance steps and switches it between two views.
 * CambiarSiguienteVistaCamara decides which: asking for the view already shown advances the
 * distance, asking for the other one changes the target. Awake finds the camera before Start
 * applies the first distance, and without a camera the state still changes but nothing moves.
 */
#include "race_ui/ControlCamara.h"

#include "platform/AudioSystem.h"
#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race_ui/GestionadorRendimientoJuego.h"

namespace {
constexpr int kNumeroEstados = 5;
}

void ControlCamara::Awake() {
    if (!script_camara)
        if (engine::GameObject* o = engine::Engine::Get().Find("CamaraExterior"))
            script_camara = o->GetComponent<engine::ChaseCamera>();
}

void ControlCamara::Start() {
    // Step 2 has a base of 4.0 by default, so the camera starts 10 back and 4 high.
    estado_camara = 2;
    AplicarDistancia();
}

float ControlCamara::DistanciaBase(int estado) const {
    switch (estado) {
        case 0:
            return distancia_cam_0;
        case 1:
            return distancia_cam_1;
        case 2:
            return distancia_cam_2;
        case 3:
            return distancia_cam_3;
        default:
            return distancia_cam_4;
    }
}

// The two closest steps follow at their base distance; the others keep 2.5 times as far back.
float ControlCamara::DistanciaSeguimiento(int estado) const {
    float d = DistanciaBase(estado);
    return estado <= 1 ? d : 2.5f * d;
}

void ControlCamara::AplicarDistancia() {
    if (!script_camara) return;
    script_camara->SetDistance(DistanciaSeguimiento(estado_camara));
    script_camara->SetHeight(DistanciaBase(estado_camara));
}

void ControlCamara::CambiarSiguienteVistaCamara(int indice_tipo_vista) {
    if (indice_tipo_vista != 0 && indice_tipo_vista != 1) return;
    if (indice_tipo_vista == static_cast<int>(tipo_vista)) {
        // Wraps from step 4 to step 0. The new step also goes to the performance manager.
        estado_camara = (estado_camara + 1) % kNumeroEstados;
        if (script_gestionador_rendimiento) script_gestionador_rendimiento->MejorarRendimiento(estado_camara);
        AplicarDistancia();
        return;
    }
    // Changing view keeps the distance step.
    tipo_vista = static_cast<TipoVistaCamara>(indice_tipo_vista);
    if (script_camara) script_camara->SetTarget(indice_tipo_vista);
}

// Resumes at full volume after 0.3 seconds, whatever the level was before.
engine::Routine ControlCamara::DesactivarActivarAudioJuego() {
    engine::Engine::Get().audio().masterVolume = 0.0f;
    co_await engine::WaitSeconds{0.3f};
    engine::Engine::Get().audio().masterVolume = 1.0f;
}
