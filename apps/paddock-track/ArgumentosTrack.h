#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

// What the command line gave one paddock-track subcommand: "--name value" options, "--flag"
// switches and plain arguments. The Declarar operations put each on the subcommand's parser.
class ArgumentosTrack {
public:
    CLI::Option* ConValor(CLI::App& sub, const std::string& opcion, const std::string& ayuda);
    CLI::Option* Interruptor(CLI::App& sub, const std::string& opcion, const std::string& ayuda);
    CLI::Option* Posicionales(CLI::App& sub, const std::string& nombre, const std::string& ayuda);

    bool Tiene(const std::string& opcion) const { return valores_.count(opcion) || activos_.count(opcion); }
    std::string Valor(const std::string& opcion, const std::string& defecto = "") const;
    const std::vector<std::string>& posicionales() const { return posicionales_; }

private:
    std::map<std::string, std::string> valores_;
    std::set<std::string> activos_;
    std::vector<std::string> posicionales_;
};
