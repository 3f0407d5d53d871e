#pragma once
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

class GameLogic;
class GestionadorSonido;
class GUICarrera;

// "Skip to the result": the rest of the race runs as fast as the machine goes, with the looks-only
// components left out as in a headless run, behind a progress bar; then the race ends as it would
// have if it had been watched. The warnings of the player's car, which only stop the race until they
// are read, are closed as they open; a menu that asks for a choice holds the skip until it is closed.
// Only a championship race has a result to skip to.
class SaltoAlResultado : public engine::Component {
public:
    GameLogic* script_gamelogic = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    GestionadorSonido* script_gestionador_sonido = nullptr;
    engine::GameObject* panel_progreso = nullptr;
    engine::RectTransform* barra_progreso = nullptr;
    engine::Text* guitext_progreso = nullptr;
    float ancho_barra = 0.0f;  // the bar's width at the end of the race

    bool saltando = false;

    static bool Disponible();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The pause menu's button, and the End key.
    void BotonSaltarAlResultado();
    // How much of the race the player's car has run, from 0 to 1.
    float Progreso() const;

private:
    void Terminar();
    // Flat out with the looks left out, or back to one step per frame and every component.
    void Acelerar(bool si);
    void MostrarProgreso();
    // Closes an open warning panel as its own button does, without the click.
    void CerrarAviso();

    bool acelerando_ = false;
    bool dibujaba_ = false;
};
