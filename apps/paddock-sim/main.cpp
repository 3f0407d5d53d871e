// paddock-sim: runs a championship race or a training run headless through the real race scene and
// prints what happened (a table, or JSON with --json).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesCampeonato.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCampeonato.h"
#include "sim/SimuladorCarrera.h"

namespace {
// A whole championship through the menus: its own options and report.
int Campeonato(const std::vector<std::string>& args) {
    std::string error;
    auto opciones = OpcionesCampeonato::Analizar(args, error);
    if (!opciones) {
        std::fprintf(stderr, "paddock-sim: %s\n%s", error.c_str(), OpcionesCampeonato::Uso().c_str());
        return 2;
    }
    engine::Log::SetQuiet(true);
    InformeCampeonato informe;
    int estado = SimuladorCampeonato::Ejecutar(*opciones, informe, error);
    if (estado == 2) {
        std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
        return 2;
    }
    std::fputs((opciones->json ? informe.AJson() : informe.ATabla()).c_str(), stdout);
    if (estado != 0) std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
    return estado;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs((OpcionesSimulacion::Uso() + OpcionesCampeonato::Uso()).c_str(), stdout);
        return 0;
    }
    if (!args.empty() && args[0] == "championship") return Campeonato(args);
    std::string error;
    auto opciones = OpcionesSimulacion::Analizar(args, error);
    if (!opciones) {
        std::fprintf(stderr, "paddock-sim: %s\n%s", error.c_str(), OpcionesSimulacion::Uso().c_str());
        return 2;
    }
    // The report is the output; the game's own messages would only get in its way.
    engine::Log::SetQuiet(true);
    InformeCarrera informe;
    int estado = SimuladorCarrera::Ejecutar(*opciones, informe, error);
    if (estado == 2) {
        std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
        return 2;
    }
    std::string salida = opciones->json ? informe.AJson() : informe.ATabla();
    std::fputs(salida.c_str(), stdout);
    if (estado != 0) std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
    return estado;
}
