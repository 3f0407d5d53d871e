#pragma once
#include "platform/GameObject.h"

class GestionadorSonido;

// The race's speed control beside the chronometer, the pause menu's "skip to the result" and the
// skip's progress bar, with their logic on the canvas root. Built after the HUD and the menus.
class ConstructorVelocidadCarrera {
public:
    static void Construir(engine::GameObject& raiz, engine::GameObject& game_logic,
                          GestionadorSonido* sonido);
};
