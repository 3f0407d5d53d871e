#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A game-specific "--name value" option with its line in --help.
struct ExtraOption {
    ExtraOption(const char* option_name) : name(option_name) {}  // NOLINT: lists read as plain names
    ExtraOption(std::string option_name, std::string help_text)
        : name(std::move(option_name)), help(std::move(help_text)) {}
    std::string name;
    std::string help;
};

// The command line of the game, shared by the headless and the window drivers.
struct LaunchOptions {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string screenshot;
    std::string dataDir;
    bool dumpUi = false;
    bool quiet = false;
    bool noAds = false;
    bool showFps = false;
    bool help = false;
    bool version = false;
    // Game-specific "--name value" options (for example --circuit 3).
    std::map<std::string, std::string> extra;

    // Parses argv; `known_extra` lists the game's own options that take a value. On bad input
    // returns nothing and sets `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args,
                                              const std::vector<ExtraOption>& known_extra,
                                              std::string& error);
    static std::string Usage(const std::string& program, const std::vector<ExtraOption>& known_extra);
};

}  // namespace engine
