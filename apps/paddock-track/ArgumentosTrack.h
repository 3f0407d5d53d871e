#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

// The command line of one paddock-track subcommand: "--name value" options, "--flag" switches and
// plain arguments. Anything it does not know is an error, so a typo never runs a command.
class ArgumentosTrack {
public:
    // `con_valor` are the options that take a value, `interruptores` those that do not.
    bool Analizar(const std::vector<std::string>& args, const std::set<std::string>& con_valor,
                  const std::set<std::string>& interruptores, std::string& error);
    bool Tiene(const std::string& opcion) const { return valores_.count(opcion) || activos_.count(opcion); }
    std::string Valor(const std::string& opcion, const std::string& defecto = "") const;
    const std::vector<std::string>& posicionales() const { return posicionales_; }

private:
    std::map<std::string, std::string> valores_;
    std::set<std::string> activos_;
    std::vector<std::string> posicionales_;
};
