#pragma once

#include "career/HistorialCarrera.h"
#include "career/TipoModo.h"

// What the pre-race scene, the race and the results scene hand each other about the race of this
// run: the mode it is run in, its laps, how the player finished it and the race lap by lap. Reset() puts
// everything back as a fresh start of the game has it.
struct TraspasoCarrera {
    TipoModo modo = TipoModo::carrera;
    int numero_vueltas_circuito = 2;
    bool abandonar_carrera = false;
    int posicion_player_ultima_carrera = 0;  // 0-based, 0 the winner
    float mejor_tiempo_vuelta = 0.0f;
    bool campeonato_ganado = false;  // the race just settled won the championship
    HistorialCarrera historial;      // empty for a result whose race ran in an earlier run

    void Reset() { *this = TraspasoCarrera{}; }
};
