// paddock-track: circuit tooling. Each subcommand lives in its own Comando* class.
#include <cstdio>
#include <string>
#include <vector>

#include "ComandoGenerar.h"
#include "ComandoInfo.h"
#include "ComandoInvertir.h"
#include "ComandoPreview.h"
#include "ComandoTender.h"
#include "ComandoValidar.h"

namespace {
void Uso() {
    std::fprintf(stderr,
                 "usage: paddock-track COMMAND ...\n"
                 "  generate [--scene N] [--calendar FILE] [--outlines DIR] [--out DIR] [--allow-invalid]\n"
                 "  lay --road CIRCUIT --points FILE [--name NAME] [--out FILE]\n"
                 "  reverse FILE [--close] [--out FILE]\n"
                 "  validate FILE...\n"
                 "  info FILE\n"
                 "  preview FILE... --png OUT [--size PIXELS]\n");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Uso();
        return 2;
    }
    std::string comando = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (comando == "generate") return ComandoGenerar::Ejecutar(args);
    if (comando == "lay") return ComandoTender::Ejecutar(args);
    if (comando == "reverse") return ComandoInvertir::Ejecutar(args);
    if (comando == "validate") return ComandoValidar::Ejecutar(args);
    if (comando == "info") return ComandoInfo::Ejecutar(args);
    if (comando == "preview") return ComandoPreview::Ejecutar(args);
    if (comando == "--help" || comando == "help") {
        Uso();
        return 0;
    }
    std::fprintf(stderr, "paddock-track: unknown command '%s'\n", comando.c_str());
    Uso();
    return 2;
}
