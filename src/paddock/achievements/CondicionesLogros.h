#pragma once
#include <vector>

#include "achievements/EstadoLogros.h"

// The 24 achievements of a car: what each one asks of the career figures, and unlocking them.
// Kept apart from the scenes so the results screen, the tools and the tests share one rulebook.
class CondicionesLogros {
public:
    CondicionesLogros() = delete;

    static constexpr int numero_logros = 24;

    // The figures of car `indice_coche` as the store and this run hold them now.
    static EstadoLogros Leer(int indice_coche);
    // Whether the figures meet achievement `logro`'s condition (false for an index outside 0-23).
    static bool Cumple(int logro, const EstadoLogros& estado);
    // Achievements of the car that are still locked and whose condition holds, in index order.
    static std::vector<int> Pendientes(int indice_coche);
    // Unlocks those and returns them.
    static std::vector<int> Desbloquear(int indice_coche);
};
