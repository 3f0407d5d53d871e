// paddock-sim: runs a championship race, a training run or a whole championship headless through the
// real scenes and prints what happened (a table, or JSON with --json).
#include <cstdio>
#include <string>
#include <vector>

#include "BuildVersion.h"
#include "ComandoLote.h"
#include "platform/CommandLine.h"
#include "platform/FileSizeLimit.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "sim/GraficosSimulacion.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCampeonato.h"
#include "sim/SimuladorCarrera.h"

namespace {
// Prints the report, and the reason when the run could not be completed; returns the exit status.
// A run whose career could not be saved fails, even when the report is complete.
int Terminar(int estado, const std::string& salida, std::string error) {
    const engine::PreferenceStore& tienda = engine::PreferenceStore::Current();
    if (estado == 0 && tienda.write_failed()) {
        estado = 1;
        error = "the career could not be saved: " + tienda.last_error();
    }
    if (estado == 2) {
        std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
        return 2;
    }
    std::fputs(salida.c_str(), stdout);
    if (estado != 0) std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
    return estado;
}

// A chart that could not be written fails the run, after any reason it already had.
void Fallo(int& estado, std::string& error, const std::string& motivo) {
    error = estado == 0 ? motivo : error + "; " + motivo;
    estado = 1;
}

int Campeonato(const OpcionesCampeonato& opciones) {
    InformeCampeonato informe;
    std::string error;
    int estado = SimuladorCampeonato::Ejecutar(opciones, informe, error);
    if (!opciones.grafico.empty() && estado != 2 && !GraficosSimulacion::Temporada(opciones, error))
        estado = 1;
    return Terminar(estado, opciones.json ? informe.AJson() : informe.ATabla(), error);
}

int Carrera(const OpcionesSimulacion& opciones) {
    InformeCarrera informe;
    std::string error;
    int estado = SimuladorCarrera::Ejecutar(opciones, informe, error);
    if (std::string motivo;
        !opciones.grafico.empty() && estado != 2 && !GraficosSimulacion::Carrera(opciones, motivo))
        Fallo(estado, error, motivo);
    return Terminar(estado, opciones.json ? informe.AJson() : informe.ATabla(), error);
}
}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine::SetVersion("paddock-sim " + BuildVersion::Text());
    engine::FileSizeLimit::ReportInsteadOfDying();
    if (argc > 1 && std::string(argv[1]) == "batch")
        return ComandoLote::Ejecutar(std::vector<std::string>(argv + 2, argv + argc));
    OpcionesSimulacion opciones;
    auto leido = OpcionesSimulacion::Leer(std::vector<std::string>(argv + 1, argv + argc), opciones);
    if (leido.kind != engine::CommandLine::Outcome::Kind::Run)
        return engine::CommandLine::Report(leido, "paddock-sim");
    opciones.version = opciones.campeonato.version = BuildVersion::Text();
    // The report is the output; the game's own messages would only get in its way.
    engine::Log::SetQuiet(true);
    if (opciones.modo == OpcionesSimulacion::Modo::campeonato) return Campeonato(opciones.campeonato);
    return Carrera(opciones);
}
