#include "platform/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
// The first plain word when it names no subcommand (CLI11 would only say that one is required).
std::string UnknownCommand(CLI::App& app, const std::vector<std::string>& args) {
    std::vector<CLI::App*> commands = app.get_subcommands(std::function<bool(CLI::App*)>());
    if (commands.empty()) return {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.starts_with("-")) {
            const CLI::Option* option =
                a.find('=') == std::string::npos ? app.get_option_no_throw(a) : nullptr;
            if (option && option->get_items_expected_min() > 0) ++i;  // its value
            continue;
        }
        bool known =
            std::any_of(commands.begin(), commands.end(), [&](CLI::App* c) { return c->check_name(a); });
        return known ? std::string() : a;
    }
    return {};
}
}  // namespace

CommandLine::Outcome CommandLine::Parse(CLI::App& app, const std::vector<std::string>& args) {
    // CLI11 would take the next argument as the value of "--name=".
    for (const std::string& a : args)
        if (a.starts_with("--") && a.find('=') == a.size() - 1)
            return {Outcome::Kind::Error, a.substr(0, a.size() - 1) + ": no value after '='"};
    if (std::string unknown = UnknownCommand(app, args); !unknown.empty())
        return {Outcome::Kind::Error, "unknown command '" + unknown + "'"};
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    if (!version().empty() && !app.get_version_ptr())
        app.set_version_flag("--version", version(), "print the version and the commit it was built from");
    try {
        app.parse(reversed);
        return {};
    } catch (const CLI::CallForHelp&) {
        return {Outcome::Kind::Help, app.help()};
    } catch (const CLI::CallForVersion& e) {
        return {Outcome::Kind::Help, std::string(e.what()) + "\n"};
    } catch (const CLI::CallForAllHelp&) {
        return {Outcome::Kind::Help, app.help("", CLI::AppFormatMode::All)};
    } catch (const CLI::ParseError& e) {
        return {Outcome::Kind::Error, e.what()};
    }
}

int CommandLine::Report(const Outcome& outcome, const std::string& program) {
    if (outcome.kind == Outcome::Kind::Help) {
        std::fputs(outcome.text.c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "%s: %s\nRun with --help for more information.\n", program.c_str(),
                 outcome.text.c_str());
    return 2;
}

CLI::Validator CommandLine::Whole(long long min, long long max) {
    std::string range = std::to_string(min) + ".." + std::to_string(max);
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            long long n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < min || n > max)
                return "'" + text + "' is not a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max);
            text = std::to_string(n);  // leading zeros would read as octal
            return {};
        },
        range);
}

CLI::Validator CommandLine::WholeUnsigned() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
                return "'" + text + "' is not a whole number from 0 to 18446744073709551615";
            text = std::to_string(n);
            return {};
        },
        "");
}

CLI::Validator CommandLine::Named(const std::map<std::string, int>& names, int max) {
    std::string listed;
    for (const auto& [name, value] : names) listed += (listed.empty() ? "" : ", ") + name;
    return CLI::Validator(
        [names, max, listed](std::string& text) -> std::string {
            if (auto it = names.find(text); it != names.end()) {
                text = std::to_string(it->second);
                return {};
            }
            std::string number = text;
            if (Whole(0, max)(number).empty()) {
                text = number;
                return {};
            }
            return "'" + text + "' is not 0 to " + std::to_string(max) + " nor one of " + listed;
        },
        "");
}

CLI::Validator CommandLine::Finite(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            double d = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
            if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(d) ||
                d < min || d > max) {
                char range[96];
                std::snprintf(range, sizeof range, "%g to %g", min, max);
                return "'" + text + "' is not a number from " + range;
            }
            return {};
        },
        "");
}

CLI::Validator CommandLine::NotEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; }, "");
}

CLI::Validator CommandLine::ReadableFile() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) return path + " is a directory, not a file";
            if (!std::filesystem::exists(path, ec)) return "no file " + path;
            if (!std::ifstream(path)) return "cannot read " + path;
            return {};
        },
        "");
}

}  // namespace engine
