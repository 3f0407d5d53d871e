#pragma once

class ClimaCarrera;
class GUICarrera;

// Connects the race HUD to the moments the race raises: the player's DRS and pit stops, laps, the
// flag and the weather. The HUD calls it once, at its scene start.
class EnlaceHUDCarrera {
public:
    static void Suscribir(GUICarrera& hud);

private:
    static void SuscribirCochePlayer(GUICarrera& hud);
    static void SuscribirGameLogic(GUICarrera& hud);
    static void SuscribirClima(GUICarrera& hud, ClimaCarrera& clima);
    static void MostrarPrevision(GUICarrera& hud, const ClimaCarrera& clima);
};
