#pragma once
#include <string>
#include <vector>

// Gives every picture path the race screen names a picture of the art kit: the interface's own names
// for the kit's icons ("Iconos/Tiempo_<i>" is the weather icon "Iconos/Clima_<i>", "Iconos/Progreso_<i>"
// a step of the pit-stop ring, "Iconos/SemaforoRojo" a red start light ...) and the pictures only the
// race uses (fuel, engine, wet track, pit stop, banner icons, menu and camera buttons, lane bars, the
// cars seen from the side). Registers the kit's icons too; calling it again changes nothing.
class IconosCarrera {
public:
    static void Registrar();
    // Every path registered here, for checks that nothing the race names is missing.
    static std::vector<std::string> Rutas();
};
