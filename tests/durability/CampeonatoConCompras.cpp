/*
 * Builds a fixed list of command lines, two races with purchases after each, and runs them one
 * process at a time on a career folder. The constructor fills `pasos_` in playing order and writes
 * a press script for each purchase, so the scripts folder must exist before it and last as long as
 * the steps are run. The steps share no memory: what one leaves for the next is in the career
 * folder, which `Preparar` seeds first and `Leer` reads back into a map.
 */
#include "CampeonatoConCompras.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;
const std::string kBin = PADDOCK_BIN_DIR;
const std::string kGui = "CanvasMenu/GUIEscena/";

// Reaps the child and gives its exit status; a failed wait and a death by signal both come back as
// -1.
int Esperar(pid_t hijo) {
    int estado = 0;
    if (waitpid(hijo, &estado, 0) != hijo) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Runs `orden` with its output discarded.
int Proceso(const std::vector<std::string>& orden, std::optional<double> matar_tras) {
    std::vector<char*> argv;
    argv.reserve(orden.size() + 1);
    // `execv` wants writable `char*`, so `argv` points into this copy, which must stay alive and
    // unchanged until the call.
    std::vector<std::string> copia = orden;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t hijo = fork();
    if (hijo == 0) {
        int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, 1);
        dup2(nulo, 2);
        execv(argv[0], argv.data());
        // Reached only if `execv` fails. `_exit` ends the child without running the exit handlers
        // or flushing the stdio buffers inherited from the parent.
        _exit(127);
    }
    // The whole delay is slept even if the child ends sooner. It is not reaped until `Esperar`, so
    // a child that finished before the kill still reports its own status.
    if (matar_tras) {
        std::this_thread::sleep_for(std::chrono::duration<double>(*matar_tras));
        kill(hijo, SIGKILL);
    }
    return Esperar(hijo);
}
}  // namespace

CampeonatoConCompras::CampeonatoConCompras(const fs::path& guiones) {
    const std::string mejoras = kGui + "MenuMejoras/Panel/";
    const std::string contratacion = "CanvasMenu/MenuContratacion/PilotoDisponible/";
    // After a race the car's development opens on its maintenance: the repair comes first, then
    // its panel is closed for the upgrades.
    const std::string cerrar = kGui + "MenuMantenimiento/Panel/BotonCerrarPaneles";
    const std::vector<std::string> mejora = {cerrar, kGui + "MenuPrincipal/PanelGaraje/BotonUpgrade",
                                             mejoras + "BotonActivarPanelCentral_1",
                                             mejoras + "PanelCentral_1/BotonComprarMejora_1"};
    Carrera(11);
    Compra(guiones, "repair", "EscenaDesarrolloCoche",
           {kGui + "MenuMantenimiento/Panel/BotonRealizarReparacion_3"});
    Compra(guiones, "upgrade", "EscenaDesarrolloCoche", mejora);
    Compra(guiones, "headquarters", "EscenaDesarrolloEquipo",
           {kGui + "Panel/BotonMejorarFormacionMecanicos"});
    Compra(guiones, "skill", "EscenaPilotos", {kGui + "Panel/PilotoActual/AplicarMejoraHabilidad_0"});
    Compra(guiones, "sponsor", "EscenaPatrocinadores",
           {kGui + "Panel/Slot_1/Ofertas/BotonVerOfertas",
            "CanvasMenu/PanelOfertas/Panel/Oferta_0/BotonContratar_0"});
    Compra(guiones, "hire", "EscenaPilotos",
           {kGui + "Panel/AbrirMenuContratacion", contratacion + "BotonDerechaPiloto",
            contratacion + "AbrirPanelValidacion", "CanvasMenu/PanelValidacion/Panel/BotonAceptar"});
    Compra(guiones, "car 2", "EscenaMenuPrincipal", {kGui + "MenuModoJuego/Panel/BotonDesbloquearCoche_2"});
    Carrera(12);
    Compra(guiones, "upgrade again", "EscenaDesarrolloCoche", mejora);
    Compra(guiones, "headquarters again", "EscenaDesarrolloEquipo", {kGui + "Panel/BotonMejorarIngenieria"});
}

void CampeonatoConCompras::Carrera(int semilla) {
    // The order ends at `--data-dir` with no value, because `Ejecutar` appends the folder there.
    pasos_.push_back({"race " + std::to_string(semilla),
                      {kBin + "/paddock-sim", "championship", "--car", "0", "--races", "1", "--seed",
                       std::to_string(semilla), "--data-dir"},
                      true});
}

void CampeonatoConCompras::Compra(const fs::path& guiones, const std::string& nombre,
                                  const std::string& escena, const std::vector<std::string>& pulsaciones) {
    // The number is the step's index in `pasos_`, which keeps names distinct: the repair follows
    // the first race and gets compra_1.txt.
    const fs::path guion = guiones / ("compra_" + std::to_string(pasos_.size()) + ".txt");
    std::ofstream out(guion);
    // One press per frame from frame 5, then 30 spare frames before quitting. The four presses of
    // "hire" fall on frames 5 to 8, and its quit on 39.
    int frame = 5;
    for (const std::string& p : pulsaciones) out << "frame " << frame++ << " press " << p << "\n";
    out << "frame " << frame + 30 << " quit\n";
    pasos_.push_back({nombre,
                      {kBin + "/paddock", "--headless", "--quiet", "--no-ads", "--seed", "1", "--scene",
                       escena, "--script", guion.string(), "--data-dir"},
                      false});
}

void CampeonatoConCompras::Preparar(const fs::path& datos) {
    auto abierta = engine::PreferenceStore::Open(datos / "career.db");
    // A store that does not open is passed over silently, leaving the career unseeded.
    if (!abierta.store) return;
    abierta.store->SetMany({{"Money", 2000000},
                            {"Mantenimiento_3Coche0", 5},
                            {"ExperienciaDisponiblePiloto_0", 3},
                            {"ReseteoCicloPatrocinadores", 3},
                            {"IdiomaEstablecido", 1},
                            {"ConsejosMostrados", 1},
                            {"ConsentimientoRespondido", 1}});
}

int CampeonatoConCompras::Ejecutar(const Paso& paso, const fs::path& datos,
                                   std::optional<double> matar_tras) {
    // Works on a copy, so the same step can be run again or on another folder.
    std::vector<std::string> orden = paso.orden;
    orden.push_back(datos.string());
    return Proceso(orden, matar_tras);
}

int CampeonatoConCompras::Lanzar(const fs::path& datos) {
    // No script presses quit here, so the run is bounded by `--frames`.
    return Proceso({kBin + "/paddock", "--headless", "--quiet", "--no-ads", "--seed", "1", "--frames", "300",
                    "--data-dir", datos.string()},
                   std::nullopt);
}

CampeonatoConCompras::Estado CampeonatoConCompras::Leer(const fs::path& datos) {
    Estado estado;
    auto abierta = engine::PreferenceStore::Open(datos / "career.db");
    // An empty map therefore means either a career with no entries or a store that did not open.
    if (!abierta.store) return estado;
    for (const engine::PreferenceEntry& e : abierta.store->Entries()) estado[e.key] = e.value;
    return estado;
}
