#pragma once
#include <array>
#include <vector>

#include "career/DatosGenerales.h"

// The season so far of one car's championship, race by race, as the season chart draws it: every
// slot's points after each race run (from the score keys) and the team's money, income and
// expenses of each race (booked by the settlement; a race settled before these were kept has none).
class DatosTemporada {
public:
    DatosTemporada() = delete;

    static constexpr int kNumeroCoches = DatosGenerales::numero_coches_carrera;

    struct Carrera {
        std::array<int, kNumeroCoches> puntos_acumulados{};  // by car slot, 0 the player
        bool con_finanzas = false;
        int dinero_despues = 0;
        int ingresos = 0;
        int gastos = 0;
    };

    // Books the money of championship race `carrera` of car `coche` (inside the settlement's
    // transaction).
    static void GuardarFinanzas(int carrera, int coche, int dinero_despues, int ingresos, int gastos);
    // The races of the car's championship before its race counter, first to last.
    static std::vector<Carrera> Leer(int coche);
    // The `cuantos` car slots with the most points after the last race read, best first (ties by slot).
    static std::vector<int> Primeros(const std::vector<Carrera>& temporada, int cuantos);
};
