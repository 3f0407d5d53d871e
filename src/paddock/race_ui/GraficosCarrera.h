#pragma once
#include <string>
#include <vector>

#include "platform/Chart.h"

class HistorialCarrera;

// The two charts of a race's history, in the current language: the lap chart (every car's place
// at the end of each lap, the player's line bold and yellow, the others thin in their team's
// colours, rings on the pit stops, rain laps shaded, a cross where a line retires) and the gap to
// the leader of the player and the cars round them.
class GraficosCarrera {
public:
    GraficosCarrera() = delete;

    static engine::Chart Posiciones(const HistorialCarrera& historial);
    // The player and up to `vecinos` cars either side of its last place.
    static engine::Chart Diferencias(const HistorialCarrera& historial, int vecinos = 2);

    // Shared by the other charts.
    static std::string NombrePiloto(int slot);
    static engine::Color ColorEquipo(int slot);
    static const engine::Color kColorPlayer;
    // "1:23.456" (minutes only from a minute up).
    static std::string Tiempo(float segundos);
    // An axis label: "1:23", or "1:23.5" off the whole second.
    static std::string TiempoEje(float segundos);

private:
    static void MarcarLluvia(const HistorialCarrera& historial, engine::Chart& chart);
    static engine::Chart::Series Linea(const HistorialCarrera& historial, int coche, bool posiciones);
    static std::string Globo(const HistorialCarrera& historial, int coche, int vuelta);
};
