// paddock-track: circuit tooling. Each subcommand lives in its own Comando* class; its command line is
// declared here.
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArgumentosTrack.h"
#include "BuildVersion.h"
#include "ComandoGenerar.h"
#include "ComandoInfo.h"
#include "ComandoInvertir.h"
#include "ComandoPreview.h"
#include "ComandoTender.h"
#include "ComandoValidar.h"
#include "platform/FileSizeLimit.h"
#include "track/DibujoCircuito.h"

using engine::CommandLine;

namespace {
using Ejecutor = std::function<int(const ArgumentosTrack&)>;

CLI::App* Subcomando(CLI::App& app, ArgumentosTrack& a, const std::string& nombre, const std::string& ayuda) {
    CLI::App* sub = app.add_subcommand(nombre, ayuda);
    a.ConValor(*sub, "--data-dir", "accepted by every tool; circuits do not use it")
        ->check(CommandLine::NotEmpty());
    return sub;
}

std::map<std::string, Ejecutor> Declarar(CLI::App& app, ArgumentosTrack& a) {
    CLI::App* generar = Subcomando(app, a, "generate", "build circuit files from the calendar and outlines");
    a.ConValor(*generar, "--scene", "only scene N")->transform(CommandLine::Whole(0, 47));
    a.ConValor(*generar, "--calendar", "the calendar file");
    a.ConValor(*generar, "--outlines", "the folder of outlines");
    a.ConValor(*generar, "--out", "the folder to write to");
    a.Interruptor(*generar, "--allow-invalid", "write circuits that fail the checks too");

    CLI::App* tender =
        Subcomando(app, a, "lay", "lay a node chain on a circuit's road from a list of points");
    a.ConValor(*tender, "--road", "the circuit whose road the points lie on")->required();
    a.ConValor(*tender, "--points", "a file of 'x z' (or 'x y z') lines")->required();
    a.ConValor(*tender, "--name", "the circuit name");
    a.ConValor(*tender, "--out", "the file to write (standard output without it)");

    CLI::App* invertir = Subcomando(app, a, "reverse", "turn the lap chain of FILE around");
    a.Posicionales(*invertir, "FILE", "the circuit file")->required()->expected(1);
    a.Interruptor(*invertir, "--close", "link the old first node to the new Waypoint_0");
    a.ConValor(*invertir, "--out", "the file to write (standard output without it)");

    CLI::App* validar = Subcomando(app, a, "validate", "check circuit files");
    a.Posicionales(*validar, "FILE", "circuit files")->required();

    CLI::App* info = Subcomando(app, a, "info", "the figures of a circuit");
    a.Posicionales(*info, "FILE", "the circuit file")->required()->expected(1);

    CLI::App* preview = Subcomando(app, a, "preview", "draw circuits to a PNG (several make a sheet)");
    a.Posicionales(*preview, "FILE", "circuit files")->required();
    a.ConValor(*preview, "--png", "the picture to write")->required();
    a.ConValor(*preview, "--size",
               "pixels a side, " + std::to_string(DibujoCircuito::kLadoMinimo) + "-" +
                   std::to_string(DibujoCircuito::kLadoMaximo))
        ->transform(CommandLine::Whole(DibujoCircuito::kLadoMinimo, DibujoCircuito::kLadoMaximo));

    return {{"generate", ComandoGenerar::Ejecutar}, {"lay", ComandoTender::Ejecutar},
            {"reverse", ComandoInvertir::Ejecutar}, {"validate", ComandoValidar::Ejecutar},
            {"info", ComandoInfo::Ejecutar},        {"preview", ComandoPreview::Ejecutar}};
}

int Ejecutar(int argc, char** argv) {
    CLI::App app("Circuit tooling.", "paddock-track");
    app.require_subcommand(1);
    ArgumentosTrack a;
    std::map<std::string, Ejecutor> comandos = Declarar(app, a);
    // "paddock-track help" has always printed the usage too.
    app.add_subcommand("help", "print this help");
    CommandLine::Outcome uso{CommandLine::Outcome::Kind::Help, app.help()};
    comandos["help"] = [&uso](const ArgumentosTrack&) { return CommandLine::Report(uso, "paddock-track"); };
    auto leido = CommandLine::Parse(app, std::vector<std::string>(argv + 1, argv + argc));
    if (leido.kind != CommandLine::Outcome::Kind::Run) return CommandLine::Report(leido, "paddock-track");
    return comandos.at(app.get_subcommands().front()->get_name())(a);
}
}  // namespace

// A fault that escapes a command (out of memory, a file system error) ends the tool with a message.
int main(int argc, char** argv) {
    CommandLine::SetVersion("paddock-track " + BuildVersion::Text());
    engine::FileSizeLimit::ReportInsteadOfDying();
    try {
        return Ejecutar(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "paddock-track: %s\n", e.what());
        return 1;
    }
}
