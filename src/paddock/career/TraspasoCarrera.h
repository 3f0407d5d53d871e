#pragma once

#include "career/TipoModo.h"

// What the pre-race scene, the race and the results scene hand each other about the race of this
// run: the mode it is run in, its laps, and how the player finished it. Reset() puts everything
// back as a fresh start of the game has it.
struct TraspasoCarrera {
    TipoModo modo = TipoModo::carrera;
    int numero_vueltas_circuito = 2;
    bool abandonar_carrera = false;
    int posicion_player_ultima_carrera = 0;  // 0-based, 0 the winner
    float mejor_tiempo_vuelta = 0.0f;
    bool campeonato_ganado = false;  // the race just settled won the championship

    void Reset() { *this = TraspasoCarrera{}; }
};
