#include "ads/GestionadorRecompensaVideo.h"

#include "ads/AdVideo.h"
#include "platform/Engine.h"

void GestionadorRecompensaVideo::Awake() {
    EstablecerTexturaBotonDesactivado(false);
    if (engine::GameObject* objeto = engine::Engine::Get().FindAny(AdVideo::kObjeto))
        ad_video = objeto->GetComponent<AdVideo>();
}

void GestionadorRecompensaVideo::BotonVerVideo() {
    if (ad_video) ad_video->ShowRewardBasedVideo(*this);
}

void GestionadorRecompensaVideo::EstablecerTexturaBotonDesactivado(bool b) {
    if (boton_ver_video) boton_ver_video->sprite = b ? textura_desactivado : textura_activado;
}

engine::Routine GestionadorRecompensaVideo::Recompensar() {
    co_await engine::WaitSeconds{0.5f};
    if (recompensa_mantenimiento) {
        PanelMantenimiento& panel = script_gestionador_panel_mantenimiento;
        if (panel.RepararTodo) panel.RepararTodo();
        if (panel.ComprobarEstadoMantenimiento) panel.ComprobarEstadoMantenimiento();
    } else if (recompensa_mas_potencia) {
        if (HUD_recompensa_efectuada) HUD_recompensa_efectuada->SetActive(true);
        if (HUD_informacion_recompensa) HUD_informacion_recompensa->SetActive(false);
    }
}
