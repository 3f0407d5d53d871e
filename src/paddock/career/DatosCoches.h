#pragma once
#include <array>

#include "career/ClavesCarrera.h"
#include "career/TipoNeumatico.h"

// The three cars of the career (one per championship mode): selection and ownership, livery,
// upgrades in eight categories, saved setups, maintenance, and the constant tables that turn
// them into performance figures. Every per-car value is independent between the cars.
class DatosCoches {
public:
    DatosCoches() = delete;

    static constexpr int numero_coches = 3;
    static constexpr int numero_categorias_mejora = 8;
    static constexpr int numero_elementos_mantenimiento = 6;
    static constexpr int nivel_mejora_maximo = 12;
    static constexpr int estado_mantenimiento_perfecto =
        static_cast<int>(ClavesCarrera::MantenimientoCoche.defecto);  // what a new car reads

    // Selected car 0-2; any other stored value reads as 0, since every screen and the race use
    // it to index per-car tables.
    static int GetCocheSeleccionado();
    static void SetCocheSeleccionado(int i);
    static bool GetCocheComprado(int indice_coche);
    static void SetCocheComprado(int indice_coche);
    static int GetCosteDesbloqueoCoche(int indice_coche);
    // Livery 0-7 as stored (the car appearance repairs values above 7); a negative value reads as 0.
    static int GetTexturaCarroceriaSeleccionado(int indice_coche);
    static void SetTexturaCarroceriaSeleccionado(int indice, int indice_coche);

    static int GetNivelMejoraCoche(int indice_coche, int indice_mejora);
    static void SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora);
    static int GetCosteMejora(int indice_coche, int nivel_mejora);

    static int GetMejorasMotorDesbloqueadas(int indice_coche);
    static void SetMejorasMotorDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasTransmisionDesbloqueadas(int indice_coche);
    static void SetMejorasTransmisionDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasNeumaticosDesbloqueadas(int indice_coche);
    static void SetMejorasNeumaticosDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasSuspensionDesbloqueadas(int indice_coche);
    static void SetMejorasSuspensionDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasAerodinamicaDesbloqueadas(int indice_coche);
    static void SetMejorasAerodinamicaDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasGasolinaDesbloqueadas(int indice_coche);
    static void SetMejorasGasolinaDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasEscapeDesbloqueadas(int indice_coche);
    static void SetMejorasEscapeDesbloqueadas(int indice_coche, int valor);
    static int GetMejorasFrenosDesbloqueadas(int indice_coche);
    static void SetMejorasFrenosDesbloqueadas(int indice_coche, int valor);
    // Unlocked count of category m in the upgrade-screen order (0 aerodynamics ... 7 exhaust).
    static int GetMejorasDesbloqueadas(int indice_coche, int indice_mejora);
    static void SetMejorasDesbloqueadas(int indice_coche, int indice_mejora, int valor);
    static int CalcularMejorasTotalesDesbloqueadas(int indice_coche);
    // Buying the next upgrade of a category: possible with enough money, a level below 12 and fewer
    // than 12 unlocked.
    static bool PuedeComprarMejora(int indice_coche, int indice_mejora);
    // Charges the price and raises level and unlocked count; does nothing when not possible. Three
    // writes: the caller makes them one exchange (CompraGuardada).
    static bool ComprarMejora(int indice_coche, int indice_mejora);

    // Saved setup choices 0-2 (default 1); a stored value outside 0-2 reads as the nearest end,
    // because the race and the setup menu index the three-entry setup tables with it.
    static int GetAjustesMotorGuardado(int indice_coche);
    static int GetAjustesTransmisionGuardado(int indice_coche);
    static int GetAjustesSuspensionGuardado(int indice_coche);
    static int GetAjustesAerodinamicaGuardado(int indice_coche);
    static void SetAjustesMotorGuardado(int choice, int indice_coche);
    static void SetAjustesTransmisionGuardado(int choice, int indice_coche);
    static void SetAjustesSuspensionGuardado(int choice, int indice_coche);
    static void SetAjustesAerodinamicaGuardado(int choice, int indice_coche);

    static int GetEstadoMantenimiento(int i, int indice_coche);
    static void SetEstadoMantenimiento(int i, int valor, int indice_coche);
    static int GetCosteReparacionCoche(int indice_coche);
    static float ReduccionRendimientoPorMalMantenimientoCoche();
    static float ModificadoresParametrosCoche(int parametro, int coche);

    // --- per-run fields ----------------------------------------------------------------------
    static inline TipoNeumatico neumaticos_seleccionados = TipoNeumatico::super_blandos;
    static inline float velocidad_base_coches = 0.0f;
    static inline bool coche_adelantando = false;

    // Base speed each unlocked upgrade adds to the player's car.
    static constexpr float factor_mejora_desbloqueada = 0.051f;

    // Setup table: effect on each car property of choices 0, 1, 2 of each setup area,
    // [area][property][choice].
    enum class AreaAjuste : int { motor, transmision, suspension, aerodinamica };
    enum class PropiedadAjuste : int {
        agarre_curva,
        aceleracion,
        velocidad_maxima,
        frenos,
        desgaste_neumaticos
    };
    static constexpr int numero_areas_ajuste = 4;
    static constexpr int numero_propiedades_ajuste = 5;
    static constexpr int numero_elecciones_ajuste = 3;
    using Modificador = std::array<float, numero_elecciones_ajuste>;
    using ModificadoresArea = std::array<Modificador, numero_propiedades_ajuste>;
    static constexpr std::array<ModificadoresArea, numero_areas_ajuste> tabla_modificadores_ajustes = {{
        // clang-format off
        // engine: grip, acceleration, top speed, brakes, tyre wear
        {{{0.0f, 0.0f, 0.0f}, {-0.9f, -0.5f, 0.5f}, {-0.5f, 0.3f, 0.5f}, {0.0f, 0.0f, 0.0f}, {-0.05f, 0.0f, 0.1f}}},
        // transmission
        {{{0.0f, 0.0f, 0.0f}, {-0.5f, -0.3f, 0.5f}, {-0.2f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.0f}, {-0.05f, 0.0f, 0.1f}}},
        // suspension
        {{{-0.5f, -0.2f, 0.5f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.6f, 0.9f, 1.1f}, {-0.05f, 0.0f, 0.1f}}},
        // aerodynamics
        {{{0.2f, 0.5f, -0.5f}, {0.0f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.06f}}},
        // clang-format on
    }};
    // The three choices' effects of one area on one property.
    static constexpr const Modificador& ModificadoresAjuste(AreaAjuste area, PropiedadAjuste propiedad) {
        return tabla_modificadores_ajustes[static_cast<std::size_t>(area)]
                                          [static_cast<std::size_t>(propiedad)];
    }
    // Effect of choice `eleccion` of an area on a property; 0 for a choice outside 0-2.
    static constexpr float ModificadorAjuste(AreaAjuste area, PropiedadAjuste propiedad, int eleccion) {
        return (eleccion >= 0 && eleccion < numero_elecciones_ajuste)
                   ? ModificadoresAjuste(area, propiedad)[static_cast<std::size_t>(eleccion)]
                   : 0.0f;
    }
    // Sum over the four areas, in area order, of the effect of each area's choice on a property.
    static constexpr float SumaModificadoresAjustes(PropiedadAjuste propiedad,
                                                    const std::array<int, numero_areas_ajuste>& elecciones) {
        float suma = 0.0f;
        for (int area = 0; area < numero_areas_ajuste; ++area)
            suma += ModificadorAjuste(static_cast<AreaAjuste>(area), propiedad,
                                      elecciones[static_cast<std::size_t>(area)]);
        return suma;
    }

    // Upgrade price by purchase level 0-11 (the level before the purchase).
    static constexpr std::array<int, nivel_mejora_maximo> array_coste_mejoras = {
        1000, 3000, 5000, 8000, 10000, 15000, 20000, 30000, 40000, 50000, 80000, 100000};
    static constexpr int coste_desbloqueo_coche_2022 = 1000000;
    static constexpr int coste_reparacion_minimo = 2500;
    static constexpr int coste_reparacion_por_mejora = 50;

private:
    // Nominal figures shown on the car status bars, [parameter][car].
    static constexpr std::array<std::array<float, numero_coches>, 4> matriz_parametros_coches = {{
        {190.0f, 195.0f, 193.0f},
        {2.5f, 2.6f, 2.5f},
        {3.0f, 2.9f, 2.95f},
        {80.0f, 82.0f, 81.0f},
    }};
};
