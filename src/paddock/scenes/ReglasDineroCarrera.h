#pragma once
#include "scenes/IngresosCarrera.h"

// How the results screen prices a championship race, from the career data alone, so the finances
// panel's projection and the race settlement cannot drift apart.
class ReglasDineroCarrera {
public:
    ReglasDineroCarrera() = delete;

    // Prize for finishing in `posicion` (0 = winner) at difficulty `dificultad` (0-2).
    static int DineroEtapaPorPosicion(int posicion, int dificultad);
    // Income of a race finished (not retired from) in `posicion` at `dificultad` with the sponsors
    // under contract now: each per-race payment, and each bonus whose target place was reached.
    static IngresosCarrera Ingresos(int posicion, int dificultad);
};
