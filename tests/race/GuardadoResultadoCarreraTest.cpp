#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/TemporaryDirectory.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "scenes/Utilidades.h"

namespace {

// SQLite gives the database and its log different method tables; each gets a watched copy.
struct WatchedMethods {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods watched{};
};

// The default file system of SQLite with one change: once armed, the n-th write to any file kills
// the process before it reaches the disk. Lets a test stop a save at every point that touches it.
class KillAtWrite {
public:
    static void InstallAsDefault() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "kill-at-write";
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    static void Arm(int n) { writes_left_ = n; }

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
        int rc = base_->xOpen(base_, name, file, flags, out_flags);
        if (rc != SQLITE_OK || !file->pMethods) return rc;
        for (WatchedMethods& m : methods_) {
            if (!m.real) {
                m.real = file->pMethods;
                m.watched = *m.real;
                m.watched.xWrite = Write;
            }
            if (m.real == file->pMethods) {
                file->pMethods = &m.watched;
                break;
            }
        }
        return rc;
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (writes_left_ > 0 && --writes_left_ == 0) raise(SIGKILL);
        for (const WatchedMethods& m : methods_)
            if (file->pMethods == &m.watched) return m.real->xWrite(file, data, amount, offset);
        return SQLITE_IOERR_WRITE;
    }

    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::array<WatchedMethods, 4> methods_{};
    static inline int writes_left_ = 0;
};

std::vector<engine::PreferenceEntry> Leer(const std::filesystem::path& archivo) {
    auto abierta = engine::PreferenceStore::Open(archivo);
    EXPECT_TRUE(abierta.store) << abierta.error;
    return abierta.store ? abierta.store->Entries() : std::vector<engine::PreferenceEntry>{};
}

// The end of a championship race, run in a child on a copy of the career file and killed at write
// `n` of the save (n = 0: never). True when the child was killed.
class FinalDeCarreraEnHijo {
public:
    explicit FinalDeCarreraEnHijo(const std::filesystem::path& carrera_guardada)
        : original_(carrera_guardada) {
        DatosGenerales::modo = TipoModo::carrera;
        DatosGenerales::abandonar_carrera = false;
        Utilidades::cargando_escena = false;
        DatosEstadisticos::velocidad_record_player = 240.0f;
        motor_.RegisterScene("s", [this](engine::Engine& e) {
            engine::GameObject* logica = e.CreateObject("GameLogic");
            g_ = logica->AddComponent<GameLogic>();
            g_->script_cronometro = logica->AddComponent<Cronometro>();
            for (int i = 0; i < 20; ++i) {
                engine::GameObject* o =
                    e.CreateObject(i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1));
                coches_[static_cast<std::size_t>(i)] = o->AddComponent<Coche>();
                coches_[static_cast<std::size_t>(i)]->SetEnabled(false);
            }
        });
    }
    ~FinalDeCarreraEnHijo() {
        Utilidades::cargando_escena = false;
        DatosEstadisticos::velocidad_record_player = 0.0f;
    }

    bool Correr(int n, const std::filesystem::path& copia) {
        std::filesystem::copy_file(original_, copia, std::filesystem::copy_options::overwrite_existing);
        pid_t hijo = fork();
        if (hijo == 0) {
            KillAtWrite::InstallAsDefault();
            auto abierta = engine::PreferenceStore::Open(copia);
            if (!abierta.store) _exit(3);
            engine::PreferenceStore::SetCurrent(std::move(abierta.store));
            motor_.LoadScene("s");
            motor_.Step();
            g_->array_scripts_coches_carrera = coches_;
            for (int i = 0; i < 20; ++i) coches_[static_cast<std::size_t>(i)]->posicion = (i + 2) % 20;
            coches_[0]->distancia_total_recorrida_logros = 42000.0f;
            KillAtWrite::Arm(n);
            g_->FinalizarCarrera();
            _exit(0);
        }
        int estado = 0;
        EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
        if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) return true;
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "child status " << estado;
        return false;
    }

private:
    std::filesystem::path original_;
    engine::Engine motor_{5};
    GameLogic* g_ = nullptr;
    std::array<Coche*, 20> coches_{};
};

}  // namespace

// Killed at each write of the end-of-race save, the career holds either the whole result (miles,
// speed record, the 20 scores and the total) or none of it.
TEST(GuardadoResultadoCarrera, UnaMuerteEnCualquierEscrituraDejaTodoONada) {
    TemporaryDirectory dir;
    auto original = dir.path() / "career.db";
    {
        auto abierta = engine::PreferenceStore::Open(original);
        ASSERT_TRUE(abierta.store) << abierta.error;
        ASSERT_TRUE(abierta.store->SetMany({{"CocheSeleccionado", 0},
                                            {"NumeroCarreraActual_Coche0", 3},
                                            {"PuntosTotalesGlobales", 100},
                                            {"MillasRealizadas_Coche0", 5.0f}}));
    }
    const auto antes = Leer(original);
    FinalDeCarreraEnHijo final_carrera(original);

    ASSERT_FALSE(final_carrera.Correr(0, dir.path() / "completa.db"));
    auto previa =
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::Open(dir.path() / "completa.db").store);
    EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), 100 + 15) << "the player finished third";
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(18, 3, 0), 25);
    EXPECT_GT(DatosEstadisticos::GetMillasRealizadas(0), 5.0f);
    EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(0), 231);
    const auto despues = engine::PreferenceStore::Current().Entries();
    engine::PreferenceStore::SetCurrent(std::move(previa));

    int muertes = 0;
    int sin_nada = 0;
    for (int n = 1; n < 1000; ++n) {
        auto copia = dir.path() / ("n" + std::to_string(n) + ".db");
        if (!final_carrera.Correr(n, copia)) break;  // past the last write of the save
        ++muertes;
        auto quedo = Leer(copia);
        if (quedo == antes) {
            ++sin_nada;
        } else {
            EXPECT_EQ(quedo, despues) << "killed at write " << n << ": half a result was saved";
        }
        std::filesystem::remove(copia);
    }
    EXPECT_GE(muertes, 2) << "the save must have been reached and stopped at its writes";
    EXPECT_GE(sin_nada, 1);
}
