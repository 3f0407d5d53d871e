/*
 * Runs the full paddock-sim parser and keeps only the nested championship options, so a valid
 * command line for another subcommand becomes an error here.
 */
#include "sim/OpcionesCampeonato.h"

#include "sim/OpcionesSimulacion.h"

std::optional<OpcionesCampeonato> OpcionesCampeonato::Analizar(const std::vector<std::string>& args,
                                                               std::string& error) {
    auto o = OpcionesSimulacion::Analizar(args, error);
    if (!o) return std::nullopt;
    if (o->modo != OpcionesSimulacion::Modo::campeonato) {
        error = "missing command: championship";
        return std::nullopt;
    }
    return o->campeonato;
}
