#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"

class GameLogic;
class GestionadorSonido;
class GUICarrera;

// The pause menu: continue, or retire from the race (the only way a training run ends).
class MenuAbandonarEtapa : public engine::Component {
public:
    GUICarrera* script_gui_carrera = nullptr;
    GameLogic* script_gamelogic = nullptr;
    GestionadorSonido* script_gestionador_sonido = nullptr;
    engine::AudioSource* sonido_boton = nullptr;

    void Start() override;

    void BotonSalir();
    void BotonContinuar();
    void BotonAbandonar();
};
