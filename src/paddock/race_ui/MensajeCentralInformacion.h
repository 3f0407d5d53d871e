#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"

class GameLogic;
class GUICarrera;
class GestionadorSonido;
class GestionadorSalida;

// Central race panels that stop the race until the player closes them: the start reminder and
// the warnings of the player's car.
class MensajeCentralInformacion : public engine::Component {
public:
    GameLogic* script_gamelogic = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    GestionadorSonido* script_gestionador_sonido = nullptr;
    GestionadorSalida* script_gestionador_salida = nullptr;
    engine::AudioSource* sonido_boton = nullptr;           // "SonidoPulsacion"
    engine::AudioSource* sonido_efecto_mensaje = nullptr;  // "SonidoEfectoMensaje"

    // The start reminder opens once, a little over a second after the start is given.
    bool recordatorio_inicio_mostrado = false;
    float tiempo_recordatorio_inicio = 0.0f;
    float retardo_recordatorio_inicio = 1.0f;

    void Start() override;
    void Update() override;

    void ActivarMensajeCentralAviso(int indice_mensaje);
    void ActivarMensajeRecordatorioInicio();
    void BotonCerrar();
};
