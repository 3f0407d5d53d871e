#pragma once
#include <string>
#include <vector>

// `paddock-sim batch FILE [--jobs N] [--data-dir DIR]`: many runs at once. One job a line of the
// file, written as a race, training or championship command line; the jobs run across N processes
// (default: the cores this process may use) and their reports are printed one a line in the order
// of the file, each the JSON the run prints alone, without the blanks between its tokens. A job that
// fails, or a line that is no job, prints an error object on its line and the others go on. Exit
// status 0 when every job succeeded, 1 when one did not, 2 for a bad command line or file.
class ComandoLote {
public:
    // `args` are those after "batch".
    static int Ejecutar(const std::vector<std::string>& args);
};
