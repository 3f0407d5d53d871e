#include <gtest/gtest.h>

#include <memory>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"
#include "career/ResultadoPendiente.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/LiquidacionCarrera.h"

using L = LiquidacionCarrera;

namespace {
// A fresh in-memory career with car 0 selected and a championship race about to be settled.
class Liquidacion : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        Nueva();
    }
    // Starts again from a new career, within one test.
    static void Nueva() {
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        L::carrera_en_juego.reset();
        L::ultima_liquidacion.reset();
        DatosGenerales::traspaso.Reset();
    }
    void TearDown() override {
        L::carrera_en_juego.reset();
        L::ultima_liquidacion.reset();
        DatosGenerales::traspaso.Reset();
        engine::PreferenceStore::SetCurrent(std::move(anterior_));
    }

    // The hand-over of a race just run at `carrera`, its result stored awaiting settlement.
    static void Carrera(int carrera, int posicion, bool abandono = false, int dificultad = 0) {
        DatosGenerales::SetCarreraActual(carrera, 0);
        DatosGenerales::SetDificultad(dificultad);
        DatosGenerales::posicion_player_ultima_carrera = abandono ? 19 : posicion;
        DatosGenerales::abandonar_carrera = abandono;
        ResultadoPendiente::Guardar(0, carrera);
    }

    static L::Resultado Liquidar(std::uint64_t semilla = 1) {
        engine::Random azar(semilla);
        return L::Liquidar(azar);
    }

    std::unique_ptr<engine::PreferenceStore> anterior_;
};
}  // namespace

// The expense divisor band follows the gross income, ends included; a settlement's expenses fall
// inside the band of its gross (sponsor 0 of slot 0 pays 6000 a race in a new career).
TEST_F(Liquidacion, LasBandasDeGastosEmpiezanEnSuLimiteExacto) {
    struct Caso {
        int dificultad, posicion, bruto;
        float divisor_menor, divisor_mayor;
    };
    const Caso casos[] = {
        {0, 3, 14500, 4.0f, 8.0f},  // 6000 + 500 x 17
        {0, 2, 15000, 3.0f, 4.0f},  // 6000 + 500 x 18: exactly 15000
        {2, 5, 28500, 3.0f, 4.0f},  // 6000 + 1500 x 15
        {2, 4, 30000, 2.5f, 3.0f},  // 6000 + 1500 x 16: exactly 30000
    };
    for (const Caso& c : casos) {
        for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
            Nueva();
            Carrera(5, c.posicion, false, c.dificultad);
            L::Resultado r = Liquidar(semilla);
            ASSERT_EQ(
                r.dinero_etapa_completada + r.dinero_objetivo_patrocinador + r.dinero_etapa_por_posicion,
                c.bruto);
            EXPECT_GE(r.gastos_equipo, static_cast<int>(c.bruto / c.divisor_mayor)) << c.bruto;
            EXPECT_LE(r.gastos_equipo, static_cast<int>(c.bruto / c.divisor_menor)) << c.bruto;
            EXPECT_EQ(r.dinero_conseguido_etapa, c.bruto - r.gastos_equipo - 2500);
            EXPECT_EQ(DatosGenerales::GetDinero(), 50000 + r.dinero_conseguido_etapa);
        }
    }
    EXPECT_EQ((L::BandaDivisorGastos(14999)), (std::array<float, 2>{4.0f, 8.0f}));
    EXPECT_EQ((L::BandaDivisorGastos(29999)), (std::array<float, 2>{3.0f, 4.0f}));
}

// A shared top total at the last race is the player's title: both prizes, one more championship,
// the wins within the championship back to 0, and the counter at 24.
TEST_F(Liquidacion, UnEmpateEnCabezaEnLaUltimaCarreraEsTituloDelJugador) {
    for (int j = 0; j < 23; ++j) {
        DatosGenerales::SetPuntuacionCircuito(0, j, 0, 10);
        DatosGenerales::SetPuntuacionCircuito(7, j, 0, 10);
    }
    DatosGenerales::SetPuntuacionCircuito(0, 23, 0, 25);
    DatosGenerales::SetPuntuacionCircuito(7, 23, 0, 25);
    DatosEstadisticos::SetCarrerasGanadasCampeonato(3, 0);
    Carrera(23, 0);
    L::Resultado r = Liquidar();
    EXPECT_TRUE(r.final_campeonato);
    EXPECT_TRUE(r.campeon);
    EXPECT_TRUE(DatosGenerales::campeonato_ganado);
    EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(0), 1);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasCampeonato(0), 0);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasTotales(0), 1);
    EXPECT_EQ(r.dinero_campeonato_ganado, 50000);
    EXPECT_EQ(r.dinero_conseguido_etapa, 6000 + 10000 - r.gastos_equipo - 2500 + 10000 + 50000);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 24);

    // One point fewer and the title is the rival's; the finishing prize is still paid.
    Nueva();
    for (int j = 0; j < 24; ++j) DatosGenerales::SetPuntuacionCircuito(7, j, 0, 1);
    DatosGenerales::SetPuntuacionCircuito(0, 0, 0, 23);
    Carrera(23, 1);
    r = Liquidar();
    EXPECT_FALSE(r.campeon);
    EXPECT_EQ(r.dinero_campeonato_ganado, 0);
    EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(0), 0);
    EXPECT_EQ(r.dinero_conseguido_etapa, r.dinero_etapa_completada + r.dinero_etapa_por_posicion -
                                             r.gastos_equipo - r.gastos_piloto + 10000);
}

// Retiring from the last race: no points, no experience, no sponsor timers, no income shown; the
// team still pays from the minimum basis and the championship's finishing prize is still paid.
TEST_F(Liquidacion, RetiradaEnLaUltimaCarrera) {
    DatosGenerales::SetPuntuacionCircuito(3, 10, 0, 25);
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(120);
    DatosPatrocinadores::SetEstadoSlot(2, 0);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(2, 2);
    DatosPilotos::SetExperienciaDisponiblePiloto(0, 4);
    Carrera(23, 0, true, 2);
    L::Resultado r = Liquidar();
    EXPECT_EQ(r.puntos_conseguidos, 0);
    EXPECT_EQ(r.experiencia, 0);
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 4);
    EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 120);
    EXPECT_EQ(DatosPatrocinadores::GetContadorAparicionOfertasSlot(2), 2);
    EXPECT_EQ(r.dinero_etapa_completada + r.dinero_objetivo_patrocinador + r.dinero_etapa_por_posicion, 0);
    // The band comes from the gross as if finished (6000 + 1500 x 1 < 15000): 5000 / [4, 8].
    EXPECT_GE(r.gastos_equipo, 625);
    EXPECT_LE(r.gastos_equipo, 1250);
    EXPECT_FALSE(r.campeon);
    EXPECT_EQ(r.dinero_conseguido_etapa, 10000 - r.gastos_equipo - 2500);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasTotalesJuego(0), 1);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 24);

    // A race finished moves the cycle on: 120 becomes 0.
    Nueva();
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(120);
    Carrera(4, 9);
    Liquidar();
    EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 0);
}

TEST_F(Liquidacion, TablaDeExperiencia) {
    struct Caso {
        int posicion, dificultad;
        bool abandono;
        int experiencia;
    };
    const Caso casos[] = {{0, 0, false, 3}, {0, 2, false, 5}, {1, 1, false, 2},  {2, 2, false, 3},
                          {3, 2, false, 1}, {6, 0, false, 1}, {19, 2, false, 1}, {19, 2, true, 0}};
    for (const Caso& c : casos) {
        Nueva();
        DatosPilotos::SetExperienciaDisponiblePiloto(0, 10);
        Carrera(3, c.posicion, c.abandono, c.dificultad);
        L::Resultado r = Liquidar();
        EXPECT_EQ(r.experiencia, c.experiencia) << c.posicion << " d" << c.dificultad;
        EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 10 + c.experiencia) << c.posicion;
    }
    // Every skill at the top: nothing is banked, the screen still shows what was earned.
    for (int h = 0; h < 4; ++h) DatosPilotos::SetValorHabilidadPilotos(h, 0, 100);
    DatosPilotos::SetExperienciaDisponiblePiloto(0, 7);
    Carrera(3, 0, false, 2);
    EXPECT_EQ(Liquidar().experiencia, 5);
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 0);
}

// A component at 7 or less sends the car to development; one at 0 is neither worn nor counted.
TEST_F(Liquidacion, ElDesgasteLlevaAlDesarrolloDelCocheDesdeSiete) {
    bool visto_bajar = false, visto_quedar = false;
    for (std::uint64_t semilla = 1; semilla <= 60; ++semilla) {
        Nueva();
        DatosCoches::SetEstadoMantenimiento(0, 8, 0);
        DatosCoches::SetEstadoMantenimiento(5, 0, 0);
        Carrera(2, 10);
        L::Resultado r = Liquidar(semilla);
        int motor = DatosCoches::GetEstadoMantenimiento(0, 0);
        ASSERT_TRUE(motor == 8 || motor == 7);
        EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(5, 0), 0);
        bool alguno_bajo = false;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.mantenimiento[static_cast<std::size_t>(i)],
                      DatosCoches::GetEstadoMantenimiento(i, 0));
            alguno_bajo |= DatosCoches::GetEstadoMantenimiento(i, 0) <= 7;
        }
        EXPECT_EQ(r.ir_a_escena_coche, alguno_bajo);
        (motor == 7 ? visto_bajar : visto_quedar) = true;
    }
    EXPECT_TRUE(visto_bajar && visto_quedar);
    // Training wears the car too, and books nothing else.
    Nueva();
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, i == 2 ? 7 : 0, 0);
    DatosGenerales::modo = TipoModo::entrenamiento;
    L::MarcarCarreraEnJuego(TipoModo::entrenamiento, 0, DatosGenerales::indice_circuito_entrenamiento);
    L::Resultado r = Liquidar();
    EXPECT_TRUE(r.ir_a_escena_coche);
    EXPECT_TRUE(r.reservada);
    EXPECT_EQ(DatosGenerales::GetDinero(), 50000);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 0);
}

// Only the race in play is booked, and only once: a second opening of its result, or a result with
// no race run, shows figures without writing a thing.
TEST_F(Liquidacion, UnaCarreraSeLiquidaUnaSolaVez) {
    Carrera(6, 0);
    L::Resultado primera = Liquidar(5);
    ASSERT_TRUE(primera.reservada);
    auto guardado = engine::PreferenceStore::Current().Entries();
    L::Resultado segunda = Liquidar(9);
    EXPECT_FALSE(segunda.reservada);
    EXPECT_EQ(segunda.carrera, 6);
    EXPECT_EQ(segunda.dinero_conseguido_etapa, primera.dinero_conseguido_etapa);
    EXPECT_EQ(engine::PreferenceStore::Current().Entries(), guardado);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 7);

    // A result with no race stored awaiting it (opened by hand, or a race whose result the disk
    // refused) works the figures out and rolls every write back.
    Nueva();
    DatosGenerales::SetCarreraActual(3, 0);
    DatosGenerales::posicion_player_ultima_carrera = 0;
    auto antes = engine::PreferenceStore::Current().Entries();
    L::Resultado vista = Liquidar();
    EXPECT_FALSE(vista.reservada);
    EXPECT_EQ(vista.puntos_conseguidos, 25);
    EXPECT_GT(vista.dinero_conseguido_etapa, 0);
    EXPECT_EQ(engine::PreferenceStore::Current().Entries(), antes);
}

// A hand-edited store: values at the ends of the int range saturate instead of overflowing.
TEST_F(Liquidacion, ValoresExtremosGuardadosNoDesbordan) {
    DatosGenerales::SetDinero(2147483000);
    DatosEstadisticos::SetCarrerasTotalesJuego(2147483647, 0);
    DatosPilotos::SetExperienciaDisponiblePiloto(0, 2147483647);
    for (int j = 0; j < 24; ++j) DatosGenerales::SetPuntuacionCircuito(0, j, 0, 2147483647);
    Carrera(23, 0);
    L::Resultado r = Liquidar();
    EXPECT_TRUE(r.campeon);
    EXPECT_EQ(DatosGenerales::GetDinero(), 2147483647);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasTotalesJuego(0), 2147483647);
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 2147483647);
}
