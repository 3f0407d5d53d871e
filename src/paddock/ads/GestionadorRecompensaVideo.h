#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Routine.h"

class AdVideo;

// The rewarded-video button: asks "AdVideo" to show its reel, which then starts Recompensar. The
// reward is either the maintenance panel's (its purchase sound and a fresh look at the states) or
// the more-power confirmation. No money or stored value changes.
class GestionadorRecompensaVideo : public engine::Component {
public:
    // What the reward needs of the maintenance panel, set by the scene that holds both.
    struct PanelMantenimiento {
        std::function<void()> RepararTodo;  // its purchase sound
        std::function<void()> ComprobarEstadoMantenimiento;
    };

    engine::Image* boton_ver_video = nullptr;
    std::string textura_activado;
    std::string textura_desactivado;
    PanelMantenimiento script_gestionador_panel_mantenimiento;
    engine::GameObject* HUD_recompensa_efectuada = nullptr;
    engine::GameObject* HUD_informacion_recompensa = nullptr;
    bool recompensa_mantenimiento = false;
    bool recompensa_mas_potencia = false;
    AdVideo* ad_video = nullptr;

    void Awake() override;
    void BotonVerVideo();
    void EstablecerTexturaBotonDesactivado(bool b);
    engine::Routine Recompensar();
};
