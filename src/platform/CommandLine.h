#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace engine {

// How every tool reads its command line (CLI11): "--name value" and "--name=value", --help on the
// tool and on each subcommand, and a message naming what is wrong on any fault. Numbers are plain
// decimal text checked against their range: CLI11 alone reads "010" as eight and wraps "-4" into a
// huge unsigned number.
class CommandLine {
public:
    struct Outcome {
        enum class Kind { Run, Help, Error };
        Kind kind = Kind::Run;
        std::string text;  // the help, or the error message
    };

    // Parses the arguments after the program name. Once a version is set, every parse answers
    // --version with it (as help text, on standard output).
    static Outcome Parse(CLI::App& app, const std::vector<std::string>& args);
    static void SetVersion(const std::string& text) { version() = text; }
    // Prints the outcome for a tool named `program`: the help on standard output, an error on standard
    // error. The exit status: 0 after --help, 2 after an error.
    static int Report(const Outcome& outcome, const std::string& program);

    // Checks: a whole decimal number in [min, max]; a finite decimal number in [min, max]; any text
    // but the empty one.
    static CLI::Validator Whole(long long min, long long max);
    static CLI::Validator WholeUnsigned();
    // A number 0..max, or one of `names` (which stands for its number).
    static CLI::Validator Named(const std::map<std::string, int>& names, int max);
    static CLI::Validator Finite(double min, double max);
    static CLI::Validator NotEmpty();
    // An existing file that can be read (not a directory).
    static CLI::Validator ReadableFile();

private:
    static std::string& version() {
        static std::string text;
        return text;
    }
};

}  // namespace engine
