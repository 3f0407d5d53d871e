#pragma once
#include "platform/Texture.h"

// The race screen's own pictures, painted by code in the icon style of IconosJuego (128 x 128, flat
// colours, bold shapes that read at 24 pixels). HUD glyphs that sit on dark buttons are light on a
// clear background; badges carry their own light outline so they read on any backdrop.
class DibujosIconosCarrera {
public:
    static engine::Texture Gasolina();
    static engine::Texture Motor();
    static engine::Texture PistaMojada();
    static engine::Texture Pitstop();
    // Banner icons: 0 chequered flag, 1 places gained, 2 places lost (3 is the warning triangle).
    static engine::Texture Mensaje(int indice);
    static engine::Texture AvisoMotor();
    // Glyphs of the menu and view buttons down the right edge.
    static engine::Texture BotonAjustes();
    static engine::Texture BotonEstado();
    static engine::Texture BotonConduccion();
    static engine::Texture BotonNeumaticos();
    static engine::Texture BotonPausa();
    static engine::Texture Camara(bool frontal);
    // The bar under a lane button that lights up for the car's lane (3: the pit lane).
    static engine::Texture Carril(int carril);
    // Championship car `coche` seen from the side (wide picture for the setup and status menus).
    static engine::Texture CocheLateral(int coche);  // 240 x 116
};
