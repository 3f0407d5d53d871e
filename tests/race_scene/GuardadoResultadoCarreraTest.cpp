/*
 * Tests that the result of a race is saved whole or not at all. FinalDeCarreraEnHijo repeats the
 * same finish in forked children, each on a fresh copy of the career file and killed at a chosen
 * write, and the parent compares what is left with the contents before and after a complete save.
 * The second test makes the store's file operations fail inside the real race scene and follows
 * the notice through retry and quit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "EscenaCarreraPrueba.h"
#include "KillAtWrite.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/ResultadoPendiente.h"
#include "career/TemporaryDirectory.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/Utilidades.h"

namespace {

// A file that does not open is reported as a test failure and read as empty, so the caller can go
// on comparing.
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
        DatosGenerales::traspaso.Reset();
        Utilidades::cargando_escena = false;
        DatosEstadisticos::velocidad_record_player = 240.0f;
        // The scene is only registered here. Each child inherits the engine in this state and
        // loads the scene for itself, so no run affects the next.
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
    // The children change only their own memory, so just the statics set in this process need
    // resetting.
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
            // _exit skips the exit handlers and destructors inherited from the parent, and keeps
            // the child from carrying on with the test. Status 3 is neither success nor a kill, so
            // the parent reports it as a failure.
            if (!abierta.store) _exit(3);
            engine::PreferenceStore::SetCurrent(std::move(abierta.store));
            motor_.LoadScene("s");
            motor_.Step();
            g_->array_scripts_coches_carrera = coches_;
            // Shifts the field by two: the player gets position 2, car 18 position 0 and car 19
            // position 1. This is where the 15 and 25 points expected later come from.
            for (int i = 0; i < 20; ++i) coches_[static_cast<std::size_t>(i)]->posicion = (i + 2) % 20;
            coches_[0]->distancia_total_recorrida_logros = 42000.0f;
            g_->resultado_por_liquidar = true;
            // Armed only now, so that n counts the writes of the save and not those made while
            // opening the store or loading the scene.
            KillAtWrite::Arm(n);
            g_->FinalizarCarrera();
            _exit(0);
        }
        int estado = 0;
        EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
        // Only SIGKILL counts as the planned death. Another signal or a non-zero exit fails the
        // expectation and returns false, which also ends the caller's loop.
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
// speed record, the 20 scores, the total and the mark that it awaits settlement) or none of it.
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

    // The run that is never killed provides the reference: its entries become `despues`, the only
    // contents besides `antes` that a killed run may leave.
    ASSERT_FALSE(final_carrera.Correr(0, dir.path() / "completa.db"));
    auto previa =
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::Open(dir.path() / "completa.db").store);
    EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), 100 + 15) << "the player finished third";
    EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(18, 3, 0), 25);
    EXPECT_GT(DatosEstadisticos::GetMillasRealizadas(0), 5.0f);
    EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(0), 231);
    ASSERT_TRUE(ResultadoPendiente::Leer(0).has_value());
    EXPECT_EQ(ResultadoPendiente::Leer(0)->carrera, 3);
    EXPECT_EQ(ResultadoPendiente::Leer(0)->posicion, 2);
    // Copied while completa.db is still the current store; the next line puts the previous one
    // back.
    const auto despues = engine::PreferenceStore::Current().Entries();
    engine::PreferenceStore::SetCurrent(std::move(previa));

    int muertes = 0;
    int sin_nada = 0;
    // Moves the kill one write further each time, until a child finishes because n lies beyond the
    // save. The limit of 1000 only bounds the loop.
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
    // Without these counts the loop could stop at n = 1 and the test would pass without having
    // interrupted anything.
    EXPECT_GE(muertes, 2) << "the save must have been reached and stopped at its writes";
    EXPECT_GE(sin_nada, 1);
}

// A full disk at the end of a championship race: nothing of the result is stored and the race does
// not move on to a settlement; the notice says so and why in the player's language. Retry on a
// disk still full changes nothing; with room again it stores the result once and the race moves
// on. Quit leaves the career as it was.
TEST(GuardadoResultadoCarrera, UnDiscoLlenoDejaLaCarreraEnElAvisoHastaReintentarOSalir) {
    struct Caso {
        int idioma;
        bool reintentar;  // else quit
        const char* titulo;
        const char* motivo;
    };
    const Caso casos[] = {
        {0, true, "No se ha podido guardar la partida", "El disco está lleno."},
        {1, false, "The career could not be saved", "The disk is full."},
    };
    const std::string aviso = "PanelGuardadoFallido/Panel/";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Utilidades::cargando_escena = false;
        // Must come before Cargar: the controller is expected to pick up this mark while loading
        // and set resultado_por_liquidar.
        LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo::carrera, 0, 0);
        EscenaCarreraPrueba escena;
        escena.Cargar(false, 2, c.idioma);
        GameLogic& g = escena.game_logic();
        ASSERT_TRUE(g.resultado_por_liquidar) << "the race the pre-race started";
        escena.coche(0).distancia_total_recorrida_logros = 42000.0f;
        engine::PreferenceStore& tienda = engine::PreferenceStore::Current();
        // Taken after loading, so that later comparisons show only what the end of the race
        // stored.
        const auto antes = tienda.Entries();
        // With 0 the very next file operation fails; -1 further down lifts the failure.
        tienda.FailFileOperationsAfter(0);
        g.FinalizarCarrera();
        EXPECT_FALSE(g.resultado_guardado);
        EXPECT_EQ(tienda.Entries(), antes);
        EXPECT_TRUE(escena.Visible("PanelGuardadoFallido"));
        EXPECT_EQ(escena.Texto(aviso + "Titulo"), c.titulo);
        EXPECT_EQ(escena.Texto(aviso + "Motivo"), c.motivo);
        ASSERT_TRUE(escena.Pulsar(aviso + "BotonReintentarGuardado"));
        // Runs 360 frames with the panel policy applied after each one. The notice must outlast
        // them, and a delayed scene change would have time to show.
        escena.Segundos(6.0f);
        EXPECT_TRUE(escena.Visible("PanelGuardadoFallido")) << "the disk is still full";
        EXPECT_FALSE(Utilidades::cargando_escena) << "no settlement of a result not stored";
        EXPECT_EQ(tienda.Entries(), antes);
        tienda.FailFileOperationsAfter(-1);
        // Quitting is tried with the disk working again, so unchanged entries mean that leaving
        // does not save the result after all.
        if (!c.reintentar) {
            ASSERT_TRUE(escena.Pulsar(aviso + "BotonSalirJuego"));
            EXPECT_TRUE(escena.motor().quitRequested());
            EXPECT_EQ(tienda.Entries(), antes);
            continue;
        }
        ASSERT_TRUE(escena.Pulsar(aviso + "BotonReintentarGuardado"));
        EXPECT_TRUE(g.resultado_guardado);
        EXPECT_FALSE(escena.Visible("PanelGuardadoFallido"));
        EXPECT_NEAR(DatosEstadisticos::GetMillasRealizadas(0), 42000.0f * 0.001f * 0.621371f, 1e-3f);
        // The career began without points, so the total must equal this race's score. Adding the
        // points again on a retry would break the equality for any scoring place.
        EXPECT_EQ(DatosGenerales::GetPuntosTotalesGlobales(), DatosGenerales::GetPuntuacionCircuito(0, 0, 0));
        EXPECT_TRUE(ResultadoPendiente::Leer(0).has_value()) << "awaiting its settlement";
        EXPECT_TRUE(Utilidades::cargando_escena) << "the break scene is on its way";
    }
    // Both are static and would otherwise carry a pending scene change and a race in play into the
    // next test.
    Utilidades::cargando_escena = false;
    LiquidacionCarrera::carrera_en_juego.reset();
}
