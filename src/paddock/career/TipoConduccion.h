#pragma once

// Driving style of the player's car; stored and compared as an integer.
enum class TipoConduccion : int {
    conservador = 0,
    equilibrado = 1,
    apretar = 2,
};
