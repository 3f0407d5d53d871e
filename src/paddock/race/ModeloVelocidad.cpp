/*
 * Works out speeds from plain numbers, keeping nothing between calls. VelocidadBaseCampo sums the
 * parts of a base speed, and VelocidadObjetivo adds one car's condition to the base it is given
 * and clamps the total. The catch-up and braking terms are returned on their own for the caller to
 * add.
 */
#include "race/ModeloVelocidad.h"

#include <algorithm>
#include <cstddef>

#include "career/DatosCoches.h"

namespace {
// Pace of each compound on a dry and on a wet track, by TipoNeumatico.
constexpr float kCompuestoSeco[6] = {0.0f, -1.0f, -2.0f, -3.0f, -5.0f, -20.0f};
constexpr float kCompuestoMojado[6] = {-10.0f, -11.0f, -12.0f, -13.0f, -3.0f, -3.0f};
// Catch-up factor by difficulty: the computer car ahead of the player, and the player ahead or level.
constexpr float kFactorCocheDelante[3] = {0.3f, 0.2f, 0.1f};
constexpr float kFactorPlayerDelante[3] = {0.4f, 0.5f, 0.6f};
constexpr float kRecuperacionMinima = -2.0f;
constexpr float kRecuperacionMaxima = 3.0f;

float TerminoNeumaticos(float estado_neumaticos) {
    // The worst band is tested first: a condition of 4 costs 10, 5 costs 5, and 20 costs nothing.
    if (estado_neumaticos < 5.0f) return -10.0f;
    if (estado_neumaticos < 20.0f) return -5.0f;
    return 0.0f;
}

float TerminoConduccion(TipoConduccion conduccion) {
    if (conduccion == TipoConduccion::apretar) return 1.0f;
    if (conduccion == TipoConduccion::conservador) return -1.0f;
    return 0.0f;
}
}  // namespace

float ModeloVelocidad::TerminoDesarrolloEquipo(int nivel_desarrollo_equipo) {
    return static_cast<float>(nivel_desarrollo_equipo) * 0.015625f;
}

float ModeloVelocidad::TerminoMejoras(int mejoras_desbloqueadas) {
    return DatosCoches::factor_mejora_desbloqueada * static_cast<float>(mejoras_desbloqueadas);
}

float ModeloVelocidad::VelocidadBaseCampo(const Base& base) {
    return base.velocidad_base_inicio_coche + base.habilidades_piloto + base.desarrollo_equipo +
           base.mejoras_coche + base.modificador_velocidad_maxima + base.modificador_aceleracion;
}

float ModeloVelocidad::Recuperacion(int dificultad, int distancia_player, int distancia_coche) {
    // Negative when this car is ahead. At difficulty 1 a player at 110 and a car at 100 give 10 *
    // 0.5 = 5, held to 3; a player at 100 and a car at 104 give -4 * 0.2 = -0.8.
    int d = distancia_player - distancia_coche;
    // Keeps an out-of-range difficulty inside the three-entry tables.
    auto i = static_cast<std::size_t>(std::clamp(dificultad, 0, 2));
    float factor = d < 0 ? kFactorCocheDelante[i] : kFactorPlayerDelante[i];
    return std::clamp(static_cast<float>(d) * factor, kRecuperacionMinima, kRecuperacionMaxima);
}

float ModeloVelocidad::TerminoFrenada(float agarre_curva, float aceleracion, float frenos) {
    return agarre_curva + aceleracion + frenos - 40.0f;
}

float ModeloVelocidad::VelocidadObjetivo(const Condicion& c) {
    float b = TerminoNeumaticos(c.estado_neumaticos);
    if (c.gasolina <= 2.0f) b -= 30.0f;
    b -= c.reduccion_mal_mantenimiento;
    b += TerminoConduccion(c.conduccion);
    int compuesto = static_cast<int>(c.neumatico);
    if (compuesto >= 0 && compuesto < 6) {
        auto i = static_cast<std::size_t>(compuesto);
        b += c.pista_seca ? kCompuestoSeco[i] : kCompuestoMojado[i];
    }
    b += c.velocidad_base;
    // A failed engine overrides the sum, however high. Otherwise, with no other terms, base 75,
    // tyre condition 4, fuel 2 and compound 1 in the dry give 75 - 10 - 30 - 1 = 34, raised to 50.
    if (c.fallo_motor) return kVelocidadMinima;
    return std::clamp(b, kVelocidadMinima, kVelocidadMaxima);
}
