#pragma once
#include "platform/Color.h"

// The game's surfaces and interface pictures, painted by code and registered by resource path:
// road and grass, the eight liveries of each car ("TexturasCoches/TexturasF1/Textura_<i>",
// "TexturasCoches/TexturasLemans/Carroceria_<i>", "TexturasCoches/TexturasF12022/Carroceria_<i>"),
// the plain livery base ("TexturasCoches/Base"), and the rounded panel and button ("UI/Panel",
// "UI/Boton", "UI/Circulo").
class TexturasJuego {
public:
    static constexpr int kLibreas = 8;
    // Main and accent colour of livery i (0..7).
    static engine::Color ColorLibrea(int i);
    static engine::Color AcentoLibrea(int i);
    static void Registrar();
};
