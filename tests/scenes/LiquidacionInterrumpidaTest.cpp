#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "career/DatosGenerales.h"
#include "career/TemporaryDirectory.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/LiquidacionCarrera.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {
constexpr int kCarreras = 24;

std::unique_ptr<PreferenceStore> Abrir(const fs::path& archivo) {
    auto abierto = PreferenceStore::Open(archivo);
    return std::move(abierto.store);
}

// Settles races 0..carreras-1 of a championship whose points are already stored, each with its own
// draws, opening every result twice as a player returning to it would.
void LiquidarCampeonato(int carreras) {
    for (int j = 0; j < carreras; ++j) {
        DatosGenerales::modo = TipoModo::carrera;
        DatosGenerales::posicion_player_ultima_carrera = (j * 7) % 20;
        DatosGenerales::abandonar_carrera = j % 5 == 3;
        LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo::carrera, 0, DatosGenerales::GetCarreraActual(0));
        engine::Random azar(static_cast<std::uint64_t>(j) + 1);
        LiquidacionCarrera::Liquidar(azar);
        LiquidacionCarrera::Liquidar(azar);
    }
}

void Inicial(const fs::path& archivo) {
    auto store = Abrir(archivo);
    auto anterior = PreferenceStore::SetCurrent(std::move(store));
    for (int j = 0; j < kCarreras; ++j)
        for (int i = 0; i < 20; ++i) DatosGenerales::SetPuntuacionCircuito(i, j, 0, (i + j) % 20 < 9 ? 25 - i : 0);
    PreferenceStore::Current().Checkpoint();
    PreferenceStore::SetCurrent(std::move(anterior));
}

void Copiar(const fs::path& de, const fs::path& a) {
    for (const char* sufijo : {"", "-wal", "-shm"}) fs::remove(a.string() + sufijo);
    fs::copy_file(de, a);
}

// The career after exactly `k` settlements, worked out in this process from the same start.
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

// A child settles a championship race after race and is killed at a random moment. Whatever the
// moment, the file holds exactly the first k races settled, each wholly, none twice: the same
// career as k clean settlements.
TEST(LiquidacionInterrumpida, UnaMuerteEnCualquierMomentoDejaLaCarreraEnteraONada) {
    TemporaryDirectory dir;
    fs::path inicial = dir.path() / "inicial.db";
    fs::path archivo = dir.path() / "career.db";
    Inicial(inicial);
    std::vector<std::vector<engine::PreferenceEntry>> esperado;
    auto inicio = std::chrono::steady_clock::now();
    for (int k = 0; k <= kCarreras; ++k) esperado.push_back(TrasLiquidar(inicial, dir.path() / "replay.db", k));
    // A whole run in the child takes about as long as the last replay.
    auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio) /
                    (kCarreras / 2 + 1);
    std::mt19937 azar(2026);
    int interrumpidas = 0;
    for (int intento = 0; intento < 30; ++intento) {
        Copiar(inicial, archivo);
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            close(tubo[0]);
            auto store = Abrir(archivo);
            if (!store) _exit(3);
            PreferenceStore::SetCurrent(std::move(store));
            LiquidacionCarrera::carrera_en_juego.reset();
            LiquidacionCarrera::ultima_liquidacion.reset();
            char listo = 1;
            if (write(tubo[1], &listo, 1) != 1) _exit(4);
            LiquidarCampeonato(kCarreras);
            pause();  // wait for the kill
            _exit(0);
        }
        close(tubo[1]);
        char listo = 0;
        ASSERT_EQ(read(tubo[0], &listo, 1), 1);
        close(tubo[0]);
        std::uniform_int_distribution<long long> espera(0, std::max<long long>(duracion.count(), 1));
        std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
        kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "child status " << estado;

        auto store = Abrir(archivo);
        ASSERT_TRUE(store);
        int k = store->GetInt("NumeroCarreraActual_Coche0", 0);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, kCarreras);
        EXPECT_EQ(store->Entries(), esperado[static_cast<std::size_t>(k)]) << "killed after " << k << " races";
        interrumpidas += k > 0 && k < kCarreras;
    }
    // Most kills should land part way through; otherwise the test would prove nothing.
    EXPECT_GT(interrumpidas, 3);
}
