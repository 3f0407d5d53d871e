#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "career/DatosGenerales.h"
#include "career/ResultadoPendiente.h"
#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/StoreTransaction.h"
#include "scenes/LiquidacionCarrera.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {
constexpr int kCarreras = 24;

std::unique_ptr<PreferenceStore> Abrir(const fs::path& archivo) {
    auto abierto = PreferenceStore::Open(archivo);
    return std::move(abierto.store);
}

// The end of race j as the race scene leaves it: the hand-over fields, and the mark that its result
// awaits settlement in one transaction of its own (the points are stored already).
void FinalizarCarrera(int j) {
    DatosGenerales::modo = TipoModo::carrera;
    DatosGenerales::posicion_player_ultima_carrera = (j * 7) % 20;
    DatosGenerales::abandonar_carrera = j % 5 == 3;
    ASSERT_TRUE(engine::RunInTransaction(PreferenceStore::Current(), [] {
        ResultadoPendiente::Guardar(0, DatosGenerales::GetCarreraActual(0));
        return true;
    }));
}

// Ends and settles races 0..carreras-1 of a championship whose points are already stored, each
// with its own draws, opening every result twice as a player returning to it would.
void LiquidarCampeonato(int carreras) {
    for (int j = 0; j < carreras; ++j) {
        FinalizarCarrera(j);
        engine::Random azar(static_cast<std::uint64_t>(j) + 1);
        LiquidacionCarrera::Liquidar(azar);
        LiquidacionCarrera::Liquidar(azar);
    }
}

// What the next start does with a race killed between its end and its settlement: settles it,
// drawing as that race's own settlement would have.
void RecuperarResultadoPendiente() {
    LiquidacionCarrera::carrera_en_juego.reset();
    LiquidacionCarrera::ultima_liquidacion.reset();
    if (!LiquidacionCarrera::PrepararResultadoPendiente()) return;
    engine::Random azar(static_cast<std::uint64_t>(DatosGenerales::GetCarreraActual(0)) + 1);
    EXPECT_TRUE(LiquidacionCarrera::Liquidar(azar).reservada);
}

void Inicial(const fs::path& archivo) {
    auto store = Abrir(archivo);
    auto anterior = PreferenceStore::SetCurrent(std::move(store));
    for (int j = 0; j < kCarreras; ++j)
        for (int i = 0; i < 20; ++i)
            DatosGenerales::SetPuntuacionCircuito(i, j, 0, (i + j) % 20 < 9 ? 25 - i : 0);
    DatosGenerales::SetCarreraActual(0, 0);
    PreferenceStore::Current().Checkpoint();
    PreferenceStore::SetCurrent(std::move(anterior));
}

void Copiar(const fs::path& de, const fs::path& a) {
    for (const char* sufijo : {"", "-wal", "-shm"}) fs::remove(a.string() + sufijo);
    fs::copy_file(de, a);
}

// The career after exactly `k` settlements, worked out in this process from the same start.
// A child opens its copy of the career and warms up before the clock starts: it writes a value it
// already holds and works a settlement out without booking it (rolled back), so the first race
// settled costs what the others do.
void AbrirEnHijo(const fs::path& archivo) {
    auto store = Abrir(archivo);
    if (!store) _exit(3);
    PreferenceStore::SetCurrent(std::move(store));
    LiquidacionCarrera::carrera_en_juego.reset();
    LiquidacionCarrera::ultima_liquidacion.reset();
    DatosGenerales::SetCarreraActual(0, 0);
    engine::Random azar(99);
    LiquidacionCarrera::Liquidar(azar);
}

std::vector<engine::PreferenceEntry> TrasLiquidar(const fs::path& inicial, const fs::path& archivo, int k) {
    Copiar(inicial, archivo);
    auto anterior = PreferenceStore::SetCurrent(Abrir(archivo));
    LiquidacionCarrera::carrera_en_juego.reset();
    LiquidacionCarrera::ultima_liquidacion.reset();
    LiquidarCampeonato(k);
    auto entradas = PreferenceStore::Current().Entries();
    PreferenceStore::SetCurrent(std::move(anterior));
    return entradas;
}
}  // namespace

// How long a child takes to settle the whole championship once its store is open, as it measures it.
std::chrono::microseconds DuracionEnUnHijo(const fs::path& inicial, const fs::path& archivo) {
    Copiar(inicial, archivo);
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        AbrirEnHijo(archivo);
        auto inicio = std::chrono::steady_clock::now();
        LiquidarCampeonato(kCarreras);
        long long us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio)
                .count();
        _exit(write(tubo[1], &us, sizeof us) == sizeof us ? 0 : 1);
    }
    close(tubo[1]);
    long long us = 0;
    bool leido = read(tubo[0], &us, sizeof us) == sizeof us;
    close(tubo[0]);
    waitpid(hijo, nullptr, 0);
    return std::chrono::microseconds(leido ? us : 0);
}

// A child ends and settles a championship race after race and is killed at a random moment.
// Whatever the moment, the file, with the result it may have left awaiting settlement settled as the
// next start does, holds exactly the first k races settled, each wholly, none twice: the same career
// as k clean settlements.
TEST(LiquidacionInterrumpida, UnaMuerteEnCualquierMomentoDejaLaCarreraEnteraONada) {
    TemporaryDirectory dir;
    fs::path inicial = dir.path() / "inicial.db";
    fs::path archivo = dir.path() / "career.db";
    Inicial(inicial);
    std::vector<std::vector<engine::PreferenceEntry>> esperado;
    for (int k = 0; k <= kCarreras; ++k)
        esperado.push_back(TrasLiquidar(inicial, dir.path() / "replay.db", k));
    auto duracion = DuracionEnUnHijo(inicial, archivo);
    ASSERT_GT(duracion.count(), 0);
    std::mt19937 azar(2026);
    // The kill moments close in on the stretch where races are being settled: a kill that found
    // nothing done moves the earliest moment up, one that found everything done the latest down.
    long long desde = 1, hasta = duracion.count();
    int interrumpidas = 0;
    for (int intento = 0; intento < 200 && interrumpidas < 12; ++intento) {
        Copiar(inicial, archivo);
        if (desde >= hasta) desde = 1, hasta = 2 * duracion.count();
        long long us = std::uniform_int_distribution<long long>(desde, hasta)(azar);
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            AbrirEnHijo(archivo);
            // The child's own clock kills it, wherever it is then, inside a write or between two.
            signal(SIGALRM, [](int) { raise(SIGKILL); });
            itimerval reloj{};
            reloj.it_value.tv_sec = static_cast<time_t>(us / 1000000);
            reloj.it_value.tv_usec = static_cast<suseconds_t>(us % 1000000);
            setitimer(ITIMER_REAL, &reloj, nullptr);
            LiquidarCampeonato(kCarreras);
            for (;;) pause();
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "child status " << estado;

        auto store = Abrir(archivo);
        ASSERT_TRUE(store);
        auto anterior = PreferenceStore::SetCurrent(std::move(store));
        RecuperarResultadoPendiente();
        int k = PreferenceStore::Current().GetInt("NumeroCarreraActual_Coche0", 0);
        auto quedo = PreferenceStore::Current().Entries();
        PreferenceStore::SetCurrent(std::move(anterior));
        ASSERT_GE(k, 0);
        ASSERT_LE(k, kCarreras);
        EXPECT_EQ(quedo, esperado[static_cast<std::size_t>(k)]) << "killed after " << k << " races";
        interrumpidas += k > 0 && k < kCarreras;
        if (k == 0) desde = std::max(desde, us);
        if (k == kCarreras) hasta = std::min(hasta, us);
    }
    // Kills part way through are what the test is about.
    EXPECT_GE(interrumpidas, 12);
}
