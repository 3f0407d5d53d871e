// paddock-sim: runs a championship race or a training run headless through the real race scene and
// prints what happened (a table, or JSON with --json).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

int main(int argc, char** argv) {
    OpcionesSimulacion opciones;
    auto leido = OpcionesSimulacion::Leer(std::vector<std::string>(argv + 1, argv + argc), opciones);
    if (leido.kind != engine::CommandLine::Outcome::Kind::Run)
        return engine::CommandLine::Report(leido, "paddock-sim");
    // The report is the output; the game's own messages would only get in its way.
    engine::Log::SetQuiet(true);
    InformeCarrera informe;
    std::string error;
    int estado = SimuladorCarrera::Ejecutar(opciones, informe, error);
    if (estado == 2) {
        std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
        return 2;
    }
    std::string salida = opciones.json ? informe.AJson() : informe.ATabla();
    std::fputs(salida.c_str(), stdout);
    if (estado != 0) std::fprintf(stderr, "paddock-sim: %s\n", error.c_str());
    return estado;
}
