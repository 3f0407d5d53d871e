#include "scenes/LiquidacionCarrera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "achievements/CondicionesLogros.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "career/DatosTemporada.h"
#include "career/EnteroSaturado.h"
#include "career/ResultadoPendiente.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/StoreTransaction.h"

namespace {
// Achievements for wins within one championship; their counter only runs while one is open.
constexpr int kLogroCuatroVictorias = 11;
constexpr int kLogroOchoVictorias = 12;
constexpr int kLogroDieciseisVictorias = 13;
// A component at this state or below sends the player to car development.
constexpr int kEstadoRevision = 7;

int Mas(int valor, int suma) {
    return EnteroSaturado::Sumar(valor, suma);
}
int Menos(int valor, int resta) {
    return EnteroSaturado::Acotar(std::int64_t{valor} - resta);
}
}  // namespace

void LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo modo, int coche, int carrera) {
    carrera_en_juego = CarreraEnJuego{modo, coche, carrera};
}

bool LiquidacionCarrera::EsCarreraEnJuego(TipoModo modo, int coche, int carrera) {
    return carrera_en_juego && carrera_en_juego->modo == modo && carrera_en_juego->coche == coche &&
           carrera_en_juego->carrera == carrera;
}

bool LiquidacionCarrera::CarreraCampeonatoEnJuego() {
    int coche = DatosCoches::GetCocheSeleccionado();
    return DatosGenerales::modo == TipoModo::carrera &&
           EsCarreraEnJuego(TipoModo::carrera, coche, DatosGenerales::GetCarreraActual(coche));
}

bool LiquidacionCarrera::PrepararResultadoPendiente() {
    int coche = DatosCoches::GetCocheSeleccionado();
    std::optional<ResultadoPendiente::Traspaso> pendiente = ResultadoPendiente::Leer(coche);
    if (!pendiente || pendiente->carrera != DatosGenerales::GetCarreraActual(coche)) return false;
    ResultadoPendiente::Restaurar(*pendiente);
    return true;
}

LiquidacionCarrera::Resultado LiquidacionCarrera::Liquidar(engine::Random& azar) {
    Resultado r;
    r.modo = DatosGenerales::modo;
    r.coche = DatosCoches::GetCocheSeleccionado();
    bool entrenamiento = r.modo == TipoModo::entrenamiento;
    r.carrera = entrenamiento ? DatosGenerales::indice_circuito_entrenamiento
                              : DatosGenerales::GetCarreraActual(r.coche);
    // A championship result is booked from what its race stored, which also puts the hand-over
    // back when no race ran in this process (the game was killed before the settlement).
    bool reservar =
        entrenamiento ? EsCarreraEnJuego(r.modo, r.coche, r.carrera) : PrepararResultadoPendiente();
    r.abandono = DatosGenerales::abandonar_carrera;
    // Only the race writes it, but it indexes the points table.
    r.posicion = std::clamp(DatosGenerales::posicion_player_ultima_carrera, 0, kNumeroCoches - 1);

    if (!reservar && ultima_liquidacion && ultima_liquidacion->modo == r.modo &&
        ultima_liquidacion->coche == r.coche && ultima_liquidacion->carrera_despues == r.carrera) {
        Resultado repetido = *ultima_liquidacion;
        repetido.reservada = false;
        return repetido;
    }

    // Every write of the settlement goes into one transaction; a result that books nothing rolls
    // it back, so the figures are worked out by the very same rules.
    engine::StoreTransaction transaccion(engine::PreferenceStore::Current());
    // Without a transaction the writes would land one by one: book nothing then (the store has
    // logged why).
    if (!transaccion.open()) {
        r.guardado_fallido = reservar;
        return r;
    }
    Calcular(r, azar);
    if (!reservar) return r;
    if (!entrenamiento) {
        r.logros = CondicionesLogros::Desbloquear(r.coche);
        ResultadoPendiente::Borrar(r.coche);
    }
    if (!transaccion.Commit()) {
        r.guardado_fallido = true;
        r.logros.clear();
        return r;
    }
    Reservar(r);
    return r;
}

// The booked settlement's per-run effects, once its transaction is in the file.
void LiquidacionCarrera::Reservar(Resultado& r) {
    r.reservada = true;
    carrera_en_juego.reset();
    if (r.modo != TipoModo::entrenamiento) {
        DatosGenerales::gastos_actuales_equipo = r.gastos_equipo;
        if (r.campeon) DatosGenerales::campeonato_ganado = true;
    }
    ultima_liquidacion = r;
}

void LiquidacionCarrera::Calcular(Resultado& r, engine::Random& azar) {
    if (r.modo == TipoModo::entrenamiento) {
        DesgastarCoche(r, azar);
        r.carrera_despues = r.carrera;
        return;
    }
    r.dinero_antes = DatosGenerales::GetDinero();
    ActualizarPatrocinadores(r);
    r.array_puntuaciones_totales = CalcularPuntuacionTotal(r.coche);
    r.final_campeonato = r.carrera == kNumeroCarreras - 1;
    r.campeon = r.final_campeonato && EsCampeon(r.array_puntuaciones_totales);
    ActualizarEstadisticas(r);
    DesgastarCoche(r, azar);
    r.puntos_conseguidos =
        DatosGenerales::array_puntuaciones_conseguidas[static_cast<std::size_t>(r.posicion)];
    AcreditarExperiencia(r);
    CalcularDinero(r, azar);
    r.dinero_despues = Mas(r.dinero_antes, r.dinero_conseguido_etapa);
    DatosGenerales::SetDinero(r.dinero_despues);
    int ingresos =
        Mas(Mas(Mas(r.dinero_etapa_completada, r.dinero_objetivo_patrocinador), r.dinero_etapa_por_posicion),
            r.final_campeonato ? Mas(r.dinero_campeonato_finalizado, r.dinero_campeonato_ganado) : 0);
    DatosTemporada::GuardarFinanzas(r.carrera, r.coche, r.dinero_despues, ingresos,
                                    Mas(r.gastos_equipo, r.gastos_piloto));
    r.carrera_despues = Mas(r.carrera, 1);
    DatosGenerales::SetCarreraActual(r.carrera_despues, r.coche);
}

// Offer and contract countdowns and the cycle advance only with a race finished.
void LiquidacionCarrera::ActualizarPatrocinadores(const Resultado& r) {
    if (r.abandono) return;
    DatosPatrocinadores::ActualizarTemporizadoresSlots();
    DatosPatrocinadores::ActualizarExpiracionContratosSlots();
    DatosPatrocinadores::AvanzarCicloPatrocinadores();
}

std::array<int, LiquidacionCarrera::kNumeroCoches> LiquidacionCarrera::CalcularPuntuacionTotal(int coche) {
    std::array<int, kNumeroCoches> totales{};
    for (int i = 0; i < kNumeroCoches; ++i)
        for (int j = 0; j < kNumeroCarreras; ++j)
            totales[static_cast<std::size_t>(i)] =
                Mas(totales[static_cast<std::size_t>(i)], DatosGenerales::GetPuntuacionCircuito(i, j, coche));
    return totales;
}

bool LiquidacionCarrera::EsCampeon(const std::array<int, kNumeroCoches>& totales) {
    std::array<int, kNumeroCoches> array_puntos_totales = totales;
    std::sort(array_puntos_totales.begin(), array_puntos_totales.end());
    return array_puntos_totales.back() == totales[0];
}

void LiquidacionCarrera::ActualizarEstadisticas(const Resultado& r) {
    int c = r.coche;
    if (r.posicion == 0 && !r.abandono) {
        int ganadas = DatosEstadisticos::GetCarrerasGanadasCampeonato(c);
        auto abierto = [c](int logro) { return !DatosEstadisticos::GetLogrosDesbloqueados(logro, c); };
        if ((abierto(kLogroCuatroVictorias) && ganadas < 4) ||
            (abierto(kLogroOchoVictorias) && ganadas < 8) ||
            (abierto(kLogroDieciseisVictorias) && ganadas <= 15))
            DatosEstadisticos::SetCarrerasGanadasCampeonato(Mas(ganadas, 1), c);
        DatosEstadisticos::SetCarrerasGanadasTotales(Mas(DatosEstadisticos::GetCarrerasGanadasTotales(c), 1),
                                                     c);
    }
    DatosEstadisticos::SetCarrerasTotalesJuego(Mas(DatosEstadisticos::GetCarrerasTotalesJuego(c), 1), c);
    if (!r.final_campeonato) return;
    if (r.campeon)
        DatosEstadisticos::SetCampeonatosGanados(Mas(DatosEstadisticos::GetCampeonatosGanados(c), 1), c);
    DatosEstadisticos::SetCarrerasGanadasCampeonato(0, c);
}

// A worn-out component (0 or below) is left alone and sends nobody to the garage.
void LiquidacionCarrera::DesgastarCoche(Resultado& r, engine::Random& azar) {
    for (int i = 0; i < kComponentesMantenimiento; ++i) {
        int estado = DatosCoches::GetEstadoMantenimiento(i, r.coche);
        if (estado > 0) {
            if (azar.Int(0, 2) == 0) {
                int desgaste = azar.Int(0, 1);
                if (desgaste) DatosCoches::SetEstadoMantenimiento(i, estado - desgaste, r.coche);
                estado -= desgaste;
            }
            if (estado <= kEstadoRevision) r.ir_a_escena_coche = true;
        }
        r.mantenimiento[static_cast<std::size_t>(i)] = estado;
    }
}

// A driver with every skill at the top banks nothing; the screen still shows what was earned.
void LiquidacionCarrera::AcreditarExperiencia(Resultado& r) {
    r.experiencia =
        DatosPilotos::ExperienciaPorCarrera(r.posicion, r.abandono, DatosGenerales::GetDificultad());
    if (r.abandono) return;
    int piloto = DatosPilotos::GetPilotoContratado();
    int experiencia = DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(piloto)
                          ? 0
                          : Mas(DatosPilotos::GetExperienciaDisponiblePiloto(piloto), r.experiencia);
    DatosPilotos::SetExperienciaDisponiblePiloto(piloto, experiencia);
}

int LiquidacionCarrera::DineroPorPosicion(int posicion, int dificultad) {
    return EnteroSaturado::Multiplicar(DatosGenerales::dinero_base_etapa_por_posicion * (dificultad + 1),
                                       kNumeroCoches - posicion);
}

IngresosCarrera LiquidacionCarrera::Ingresos(int posicion, int dificultad) {
    IngresosCarrera ingresos;
    ingresos.etapa_completada = DatosPatrocinadores::DineroEtapaPatrocinadores(false);
    ingresos.objetivo_patrocinador = DatosPatrocinadores::DineroObjetivoPatrocinadores(posicion, false);
    ingresos.etapa_por_posicion = DineroPorPosicion(posicion, dificultad);
    return ingresos;
}

std::array<float, 2> LiquidacionCarrera::BandaDivisorGastos(int bruto) {
    if (bruto >= 30000) return {2.5f, 3.0f};
    if (bruto >= 15000) return {3.0f, 4.0f};
    return {4.0f, 8.0f};
}

// The expense band comes from the gross as if the race had been finished, so sponsors still
// pick it after a retirement; the team then pays from the minimum basis.
void LiquidacionCarrera::CalcularDinero(Resultado& r, engine::Random& azar) {
    const IngresosCarrera ingresos = Ingresos(r.posicion, DatosGenerales::GetDificultad());
    r.dinero_etapa_completada = ingresos.etapa_completada;
    r.dinero_objetivo_patrocinador = ingresos.objetivo_patrocinador;
    r.dinero_etapa_por_posicion = ingresos.etapa_por_posicion;
    r.dinero_campeonato_finalizado = DatosGenerales::dinero_campeonato_finalizado;
    int bruto = ingresos.Bruto();
    std::array<float, 2> banda = BandaDivisorGastos(bruto);
    float divisor = azar.Real(banda[0], banda[1]);
    float base = static_cast<float>(r.abandono ? DatosGenerales::gastos_minimo_equipo : bruto);
    r.gastos_equipo = EnteroSaturado::Acotar(static_cast<std::int64_t>(std::floor(base / divisor)));
    r.gastos_piloto = DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
    int neto = Menos(Menos(r.abandono ? 0 : bruto, r.gastos_equipo), r.gastos_piloto);
    if (r.abandono)
        r.dinero_etapa_completada = r.dinero_objetivo_patrocinador = r.dinero_etapa_por_posicion = 0;
    r.dinero_campeonato_ganado =
        r.final_campeonato && r.campeon ? DatosGenerales::dinero_campeonato_ganado : 0;
    if (r.final_campeonato) neto = Mas(Mas(neto, r.dinero_campeonato_finalizado), r.dinero_campeonato_ganado);
    r.dinero_conseguido_etapa = neto;
}
