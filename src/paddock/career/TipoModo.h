#pragma once

// Mode of the race being prepared or run; stored and compared as an integer.
enum class TipoModo : int {
    carrera = 0,        // championship race
    entrenamiento = 1,  // training run
};
