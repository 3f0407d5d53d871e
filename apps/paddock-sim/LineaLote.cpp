/*
 * Turns one line of text into the argument list of a run, or into a reason for refusing it.
 * Analizar splits the line with Palabras, checks the subcommand, adds the options a batch needs
 * and finally lets the run's own parser judge the result. SinTrabajo is a separate test for lines
 * to skip, as Analizar reports a blank line as an error.
 */
#include "LineaLote.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "sim/OpcionesSimulacion.h"

namespace {
const std::vector<std::string> kSubcomandos{"race", "training", "championship"};

bool Blanco(char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes above 127,
    // such as those of accented letters in UTF-8.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

// Leading blanks are skipped first, so "  # note" holds no job. A '#' later in the line is an
// ordinary character to Palabras.
bool LineaLote::SinTrabajo(const std::string& linea) {
    auto primero = std::find_if_not(linea.begin(), linea.end(), Blanco);
    return primero == linea.end() || *primero == '#';
}

// Quotes switch blank-splitting off and on and are dropped, even inside a word: a"b c"d gives the
// single word ab cd. `en_palabra` is kept apart from the text so that "" yields an empty word
// instead of nothing.
std::optional<std::vector<std::string>> LineaLote::Palabras(const std::string& linea, std::string& error) {
    std::vector<std::string> palabras;
    std::string palabra;
    bool en_palabra = false, entre_comillas = false;
    for (char c : linea) {
        if (c == '"') {
            entre_comillas = !entre_comillas;
            en_palabra = true;
        } else if (Blanco(c) && !entre_comillas) {
            if (en_palabra) palabras.push_back(palabra);
            palabra.clear();
            en_palabra = false;
        } else {
            palabra += c;
            en_palabra = true;
        }
    }
    if (entre_comillas) {
        error = "a double quote is not closed";
        return std::nullopt;
    }
    if (en_palabra) palabras.push_back(palabra);
    return palabras;
}

std::optional<std::vector<std::string>> LineaLote::Analizar(const std::string& linea, int numero,
                                                            const std::string& directorio_lote,
                                                            std::string& error) {
    auto args = Palabras(linea, error);
    if (!args) return std::nullopt;
    if (args->empty() ||
        std::find(kSubcomandos.begin(), kSubcomandos.end(), args->front()) == kSubcomandos.end()) {
        error = "a job is a race, training or championship command line, not '" +
                (args->empty() ? std::string() : args->front()) + "'";
        return std::nullopt;
    }
    bool ayuda = std::any_of(args->begin(), args->end(), [](const std::string& a) {
        return a == "--help" || a == "-h" || a == "--version";
    });
    if (ayuda) {
        error = "a job runs a race, it cannot ask for help or the version";
        return std::nullopt;
    }
    if (std::find(args->begin(), args->end(), "--json") == args->end()) args->push_back("--json");
    if (args->front() == "championship" && !directorio_lote.empty() && DirectorioDatos(*args).empty()) {
        args->push_back("--data-dir");
        args->push_back(
            (std::filesystem::path(directorio_lote) / ("line-" + std::to_string(numero))).string());
    }
    // The run's own parser has the last word on its options, with the same messages as on the command line.
    if (!OpcionesSimulacion::Analizar(*args, error)) return std::nullopt;
    return args;
}

// Accepts both "--data-dir X" and "--data-dir=X", where 11 is the length of the prefix with its
// equals sign. The last one given wins, and a final "--data-dir" with no value after it is
// ignored.
std::string LineaLote::DirectorioDatos(const std::vector<std::string>& args) {
    std::string directorio;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) directorio = args[i + 1];
        if (args[i].rfind("--data-dir=", 0) == 0) directorio = args[i].substr(11);
    }
    return directorio;
}
