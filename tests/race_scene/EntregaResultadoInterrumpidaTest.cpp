#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KillAtWrite.h"
#include "career/TemporaryDirectory.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/LogicaEscenaPresentacion.h"
#include "sim/SimuladorCampeonato.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kMenu = "EscenaMenuPrincipal";
constexpr const char* kResultado = "EscenaResultadoPartida";
// Where the child is when it dies, written to the parent before each stage.
constexpr char kFinCarrera = 'F', kLiquidacion = 'L', kContinuar = 'C';

std::vector<engine::PreferenceEntry> Leer(const fs::path& archivo) {
    auto abierta = engine::PreferenceStore::Open(archivo);
    return abierta.store ? abierta.store->Entries() : std::vector<engine::PreferenceEntry>{};
}

// The shown, pressable button of that name, pressed.
bool Pulsar(engine::Engine& e, const std::string& nombre) {
    for (engine::GameObject* o : e.AllObjects())
        if (o->name == nombre && o->activeInHierarchy())
            if (auto* b = o->GetComponent<engine::Button>(); b && b->canPress()) return b->Press();
    return false;
}

// The game's scenes in a child process on the career file `archivo`, up to the main menu, which
// is left bare: where the hand-over ends. The settlement draws from a seed of its own, so every
// run of the result settles alike.
class Juego {
public:
    explicit Juego(const fs::path& archivo) {
        auto abierta = engine::PreferenceStore::Open(archivo);
        if (!abierta.store) _exit(3);
        engine::PreferenceStore::SetCurrent(std::move(abierta.store));
        SimuladorCampeonato::ReiniciarEstadoDeEjecucion();
        engine::SoundLibrary::RegisterAll(motor_.audio());
        CatalogoEscenas::Registrar(motor_);
        motor_.RegisterScene(kMenu, [](engine::Engine&) {});
        motor_.RegisterScene("FinalDeCarrera", [this](engine::Engine& e) { ConstruirCarrera(e); });
        motor_.OnSceneLoaded([this](const std::string& escena) {
            if (escena == kResultado) motor_.Seed(11);
            if (auto* p = motor_.FindComponent<LogicaEscenaPresentacion>()) p->espera = 0.0f;
        });
    }

    // The championship race at the counter, started from the pre-race scene, ends with the player
    // third; then its result, and Continue through every panel to the main menu.
    void CorrerYContinuar(int tubo) {
        LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo::carrera, 0, 23);
        motor_.LoadScene("FinalDeCarrera");
        motor_.Step();
        game_logic_->array_scripts_coches_carrera = coches_;
        for (int i = 0; i < 20; ++i) coches_[static_cast<std::size_t>(i)]->posicion = (i + 2) % 20;
        coches_[0]->distancia_total_recorrida_logros = 42000.0f;
        Etapa(tubo, kFinCarrera);
        game_logic_->FinalizarCarrera();
        if (!game_logic_->resultado_guardado) _exit(4);
        Etapa(tubo, kLiquidacion);
        motor_.LoadScene(kResultado);
        motor_.Step();
        Etapa(tubo, kContinuar);
        HastaElMenu();
    }

    // A start of the game, from its title to the main menu, answering any result it opens on.
    void Arrancar() {
        motor_.LoadScene(CatalogoEscenas::EscenaInicial());
        HastaElMenu();
    }

private:
    static void Etapa(int tubo, char etapa) {
        if (tubo >= 0 && write(tubo, &etapa, 1) != 1) _exit(5);
    }

    void HastaElMenu() {
        for (int frame = 0; frame < 60 * 60 && motor_.activeSceneName() != kMenu; ++frame) {
            if (motor_.activeSceneName() == kResultado && !Pulsar(motor_, "CerrarPaneles"))
                Pulsar(motor_, "BotonContinuar");
            motor_.Step();
        }
        if (motor_.activeSceneName() != kMenu) _exit(6);
    }

    void ConstruirCarrera(engine::Engine& e) {
        engine::GameObject* logica = e.CreateObject("GameLogic");
        game_logic_ = logica->AddComponent<GameLogic>();
        game_logic_->script_cronometro = logica->AddComponent<Cronometro>();
        game_logic_->resultado_por_liquidar = LiquidacionCarrera::CarreraCampeonatoEnJuego();
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* o = e.CreateObject(i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1));
            coches_[static_cast<std::size_t>(i)] = o->AddComponent<Coche>();
            coches_[static_cast<std::size_t>(i)]->SetEnabled(false);
        }
    }

    engine::Engine motor_{5};
    GameLogic* game_logic_ = nullptr;
    std::array<Coche*, 20> coches_{};
};

// Runs `cuerpo` in a child on a copy of `original` (at `copia`); the child is killed at its n-th
// file write when n > 0. Returns the last stage it reported, or 0 when it ran to its end.
template <class Cuerpo>
char EnHijo(const fs::path& original, const fs::path& copia, int n, Cuerpo cuerpo) {
    if (original != copia) {
        for (const char* sufijo : {"", "-wal", "-shm"}) fs::remove(copia.string() + sufijo);
        fs::copy_file(original, copia);
    }
    int tubo[2];
    if (pipe(tubo) != 0) return '?';
    pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        KillAtWrite::InstallAsDefault();
        Juego juego(copia);
        KillAtWrite::Arm(n);
        cuerpo(juego, tubo[1]);
        _exit(0);
    }
    close(tubo[1]);
    char etapa = 0, leida = 0;
    while (read(tubo[0], &leida, 1) == 1) etapa = leida;
    close(tubo[0]);
    int estado = 0;
    EXPECT_EQ(waitpid(hijo, &estado, 0), hijo);
    if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) return etapa;
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "child status " << estado;
    return 0;
}

void CorrerYContinuar(Juego& juego, int tubo) {
    juego.CorrerYContinuar(tubo);
}
void Arrancar(Juego& juego, int) {
    juego.Arrancar();
}
}  // namespace

// The hand-over from the last race's end to its settlement, killed at every write it makes to the
// career file: the race end (one transaction: miles, scores, total, the result awaiting
// settlement), the result's settlement (one transaction: money, counter, statistics, achievements,
// the mark cleared), Continue to the main menu (no write). After every kill the game is started
// again from its title. The career then holds the race exactly once or not at all: as a clean run,
// or as it was before the race; never the race twice, nor a settled race short of its achievements.
TEST(EntregaResultadoInterrumpida, UnaMuerteEnCadaEscrituraDejaLaCarreraUnaVezONinguna) {
    TemporaryDirectory dir;
    const fs::path original = dir.path() / "career.db";
    {
        auto abierta = engine::PreferenceStore::Open(original);
        ASSERT_TRUE(abierta.store) << abierta.error;
        ASSERT_TRUE(abierta.store->SetMany({{"IdiomaEstablecido", 1},
                                            {"CocheSeleccionado", 0},
                                            {"NumeroCarreraActual_Coche0", 23},
                                            {"PuntosTotalesGlobales", 100},
                                            {"MillasRealizadas_Coche0", 5.0f}}));
    }
    const fs::path limpia = dir.path() / "limpia.db";
    ASSERT_EQ(EnHijo(original, limpia, 0, CorrerYContinuar), 0);
    ASSERT_EQ(EnHijo(limpia, limpia, 0, Arrancar), 0);
    const auto despues = Leer(limpia);
    const fs::path sin_carrera = dir.path() / "sin_carrera.db";
    ASSERT_EQ(EnHijo(original, sin_carrera, 0, Arrancar), 0);
    const auto antes = Leer(sin_carrera);
    {
        auto abierta = engine::PreferenceStore::Open(limpia);
        ASSERT_TRUE(abierta.store);
        EXPECT_EQ(abierta.store->GetInt("NumeroCarreraActual_Coche0"), 24);
        EXPECT_EQ(abierta.store->GetInt("PuntosTotalesGlobales"), 115) << "third: 15 points, once";
        EXPECT_EQ(abierta.store->GetInt("Logro_1Desbloqueado_Coche0"), 1) << "the championship completed";
        EXPECT_EQ(abierta.store->GetInt("ResultadoPorLiquidar_Coche0"), 0);
    }

    // One line per kill point: the stage it landed in and how the next start found the career.
    std::string tabla;
    int muertes = 0, recuperadas = 0;
    for (int n = 1; n < 500; ++n) {
        const fs::path copia = dir.path() / "muerta.db";
        char etapa = EnHijo(original, copia, n, CorrerYContinuar);
        if (etapa == 0) break;  // past the last write
        ++muertes;
        EnHijo(copia, copia, 0, Arrancar);
        const auto quedo = Leer(copia);
        bool entera = quedo == despues;
        EXPECT_TRUE(entera || quedo == antes) << "killed at write " << n << " in stage " << etapa;
        recuperadas += entera && etapa != kContinuar;
        tabla += "  write " + std::to_string(n) + ", stage " + etapa + ": " +
                 (entera           ? "race settled once"
                  : quedo == antes ? "career as before the race"
                                   : "DAMAGED") +
                 "\n";
    }
    std::printf("kill points of race end -> result -> continue:\n%s", tabla.c_str());
    EXPECT_GE(muertes, 4) << "the race end and the settlement must both have been stopped";
    EXPECT_GE(recuperadas, 1) << "a race killed before its settlement is settled at the next start";
}
