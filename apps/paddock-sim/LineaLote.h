#pragma once
#include <optional>
#include <string>
#include <vector>

// One line of a batch file: a race, training or championship run written as that subcommand's
// command line (`race --car 0 --race 5 --seed 7`). Words are split at blanks; "double quotes" keep
// a word with blanks whole. The report is always JSON, so --json may be left out.
class LineaLote {
public:
    // Blank lines and lines starting with '#' hold no job.
    static bool SinTrabajo(const std::string& linea);
    // The arguments of the run (subcommand first, --json added), or nothing with the reason in
    // `error`. A championship without a --data-dir of its own gets `directorio_lote`/line-N, when
    // the batch names one, so that each plays its own career.
    static std::optional<std::vector<std::string>> Analizar(const std::string& linea, int numero,
                                                            const std::string& directorio_lote,
                                                            std::string& error);
    // The folder the run keeps its career in ("" for one in memory).
    static std::string DirectorioDatos(const std::vector<std::string>& args);

private:
    static std::optional<std::vector<std::string>> Palabras(const std::string& linea, std::string& error);
};
