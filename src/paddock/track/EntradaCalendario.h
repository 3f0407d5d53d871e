#pragma once
#include <string>

// One race scene of the calendar file: its number, the outline its circuit is drawn from, its name.
struct EntradaCalendario {
    int escena = 0;
    std::string contorno;
    std::string nombre;
};
