#pragma once
#include "platform/Texture.h"

// The game's desktop icon, drawn by code at any size: a rounded dark tile, an oval circuit with its
// kerbs, the chequered start line and a red car on the straight.
class IconoJuego {
public:
    static engine::Texture Dibujar(int lado);
};
