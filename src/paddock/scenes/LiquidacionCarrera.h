#pragma once
#include <array>
#include <optional>
#include <vector>

#include "career/DatosGenerales.h"
#include "career/TipoModo.h"
#include "scenes/IngresosCarrera.h"

namespace engine {
class Random;
}

// The settlement of a race the result scene shows: standings, the title at the last race,
// statistics, sponsor timers, the driver's experience, the money of the race, the car's wear, the
// race counter and the achievements all this earns. A championship race books all of it in one
// store transaction, so a killed process leaves the race wholly settled or not at all; training
// only wears the car.
//
// A race is settled once. The pre-race start marks the race about to run (`carrera_en_juego`); a
// championship race so started records, in the transaction that stores its result, that the result
// awaits settlement (ResultadoPendiente), and only such a result, with the counter still at it,
// books anything: the booking clears the mark and moves the counter in its own transaction. A kill
// in between leaves the mark, and the next start settles that race through the result scene
// instead of running it again. A result with no mark (no race run, a result the disk refused, one
// opened a second time) shows the figures without writing them. Training books the race in play.
class LiquidacionCarrera {
public:
    LiquidacionCarrera() = delete;

    static constexpr int kNumeroCoches = DatosGenerales::numero_coches_carrera;
    static constexpr int kNumeroCarreras = DatosGenerales::numero_circuitos;
    static constexpr int kComponentesMantenimiento = 6;

    struct CarreraEnJuego {
        TipoModo modo = TipoModo::carrera;
        int coche = 0;
        int carrera = 0;  // the race counter when the race started
    };

    struct Resultado {
        TipoModo modo = TipoModo::carrera;
        int coche = 0;
        int carrera = 0;  // calendar index of the race just run
        bool abandono = false;
        int posicion = 0;  // 0-based, 0 the winner
        bool final_campeonato = false;
        bool campeon = false;
        bool ir_a_escena_coche = false;
        bool reservada = false;  // written to the store by this settlement
        // Due to be booked, but the store refused the transaction (PreferenceStore::last_error says
        // why): nothing was written, and the result still awaits settlement.
        bool guardado_fallido = false;
        // Achievements the settlement unlocked, in index order; their messages show on Continue.
        std::vector<int> logros;
        std::array<int, kNumeroCoches> array_puntuaciones_totales{};
        int puntos_conseguidos = 0;
        int experiencia = 0;
        int dinero_etapa_completada = 0;
        int dinero_objetivo_patrocinador = 0;
        int dinero_etapa_por_posicion = 0;
        int dinero_campeonato_ganado = 0;
        int dinero_campeonato_finalizado = 0;
        int gastos_equipo = 0;
        int gastos_piloto = 0;
        int dinero_conseguido_etapa = 0;
        int dinero_antes = 0;
        int dinero_despues = 0;
        std::array<int, kComponentesMantenimiento> mantenimiento{};
        int carrera_despues = 0;  // the race counter after the settlement
    };

    // Set by the pre-race start button; cleared once the race is settled.
    static inline std::optional<CarreraEnJuego> carrera_en_juego;
    // The last settlement booked in this run, shown again when its result is reopened.
    static inline std::optional<Resultado> ultima_liquidacion;

    static void MarcarCarreraEnJuego(TipoModo modo, int coche, int carrera);
    // The race to load is the championship race in play: the selected car's, at its counter.
    static bool CarreraCampeonatoEnJuego();
    // When the selected car's race awaits settlement at its counter, puts its hand-over back as the
    // race left it and returns true: the game then opens the result scene instead of a race.
    static bool PrepararResultadoPendiente();

    // Settles the race the hand-over fields describe, for the selected car, drawing from `azar`
    // (wear first, then the expense divisor). Books it when it is the race in play, else only
    // works the figures out (the last booked ones when they belong to this result).
    static Resultado Liquidar(engine::Random& azar);

    // --- the rules, each on its own ---------------------------------------------------------
    // Championship totals per car slot from the 480 score keys of the car.
    static std::array<int, kNumeroCoches> CalcularPuntuacionTotal(int coche);
    // A tie for the best total counts for the player (slot 0).
    static bool EsCampeon(const std::array<int, kNumeroCoches>& totales);
    // The expense divisor band of a gross income: [2.5, 3] from 30000, [3, 4] from 15000, else [4, 8].
    static std::array<float, 2> BandaDivisorGastos(int bruto);
    // Prize for finishing in `posicion` (0 = winner) at difficulty `dificultad` (0-2).
    static int DineroPorPosicion(int posicion, int dificultad);
    // Income of a race finished in `posicion` at `dificultad` with the sponsors under contract now;
    // the finances panel projects from it too, so the two cannot drift apart.
    static IngresosCarrera Ingresos(int posicion, int dificultad);

private:
    static bool EsCarreraEnJuego(TipoModo modo, int coche, int carrera);
    static void Calcular(Resultado& r, engine::Random& azar);
    static void Reservar(Resultado& r);
    static void ActualizarPatrocinadores(const Resultado& r);
    static void ActualizarEstadisticas(const Resultado& r);
    static void DesgastarCoche(Resultado& r, engine::Random& azar);
    static void AcreditarExperiencia(Resultado& r);
    static void CalcularDinero(Resultado& r, engine::Random& azar);
};
