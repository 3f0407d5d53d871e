#pragma once

// The championship-mode badges, painted by code and registered by resource path: "Iconos/Modo_0"
// (a chequered flag), "Iconos/Modo_1" (a clock face, for the endurance races) and "Iconos/Modo_2"
// (the chequered flag on the newer calendar's red).
class IconosModoJuego {
public:
    static void Registrar();
};
