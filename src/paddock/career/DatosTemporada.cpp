/*
 * Rebuilds a championship race by race from stored scores and booked money, then ranks the car
 * slots by it. GuardarFinanzas writes the amounts that Leer picks up, and Primeros works on the
 * list Leer returns.
 */
#include "career/DatosTemporada.h"

#include <algorithm>
#include <numeric>

#include "career/ClavesCarrera.h"
#include "career/EnteroSaturado.h"

void DatosTemporada::GuardarFinanzas(int carrera, int coche, int dinero_despues, int ingresos, int gastos) {
    // This flag tells a race booked with zero amounts from one with no booking.
    ClavesCarrera::FinanzasGuardadasCarreraCoche.Escribir(1, {carrera, coche});
    ClavesCarrera::DineroTrasCarreraCoche.Escribir(dinero_despues, {carrera, coche});
    ClavesCarrera::IngresosCarreraCoche.Escribir(ingresos, {carrera, coche});
    ClavesCarrera::GastosCarreraCoche.Escribir(gastos, {carrera, coche});
}

std::vector<DatosTemporada::Carrera> DatosTemporada::Leer(int coche) {
    // A damaged counter cannot run past the last circuit, and a negative one gives an empty
    // season.
    int corridas = std::clamp(DatosGenerales::GetCarreraActual(coche), 0, DatosGenerales::numero_circuitos);
    std::vector<Carrera> temporada;
    std::array<int, kNumeroCoches> suma{};
    for (int j = 0; j < corridas; ++j) {
        Carrera c;
        for (int i = 0; i < kNumeroCoches; ++i) {
            auto k = static_cast<std::size_t>(i);
            suma[k] = EnteroSaturado::Sumar(suma[k], DatosGenerales::GetPuntuacionCircuito(i, j, coche));
        }
        // Copies the running total: scores of 10, 0 and 8 are kept as 10, 10 and 18.
        c.puntos_acumulados = suma;
        c.con_finanzas = ClavesCarrera::FinanzasGuardadasCarreraCoche.LeerEntero({j, coche}) != 0;
        if (c.con_finanzas) {
            c.dinero_despues = ClavesCarrera::DineroTrasCarreraCoche.LeerEntero({j, coche});
            c.ingresos = ClavesCarrera::IngresosCarreraCoche.LeerEntero({j, coche});
            c.gastos = ClavesCarrera::GastosCarreraCoche.LeerEntero({j, coche});
        }
        temporada.push_back(c);
    }
    return temporada;
}

std::vector<int> DatosTemporada::Primeros(const std::vector<Carrera>& temporada, int cuantos) {
    std::vector<int> orden(kNumeroCoches);
    std::iota(orden.begin(), orden.end(), 0);
    // Before the first race there are no points, so slots come in number order.
    if (temporada.empty()) {
        orden.resize(static_cast<std::size_t>(std::clamp(cuantos, 0, kNumeroCoches)));
        return orden;
    }
    const auto& ultimos = temporada.back().puntos_acumulados;
    // Must be a stable sort to leave ties in slot order: totals 10, 18, 18 give slots 1, 2, 0.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return ultimos[static_cast<std::size_t>(a)] > ultimos[static_cast<std::size_t>(b)];
    });
    orden.resize(static_cast<std::size_t>(std::clamp(cuantos, 0, kNumeroCoches)));
    return orden;
}
