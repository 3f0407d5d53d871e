#include "platform/LaunchOptions.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {
template <class T>
bool ParseValue(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && ptr == s.data() + s.size();
}
}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  const std::vector<std::string>& known_extra, std::string& error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dump-ui") {
            o.dumpUi = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            long long n;
            if (!value(v)) return std::nullopt;
            if (!ParseValue(v, n) || n < 0) return error = "--frames needs a whole number >= 0, not '" + v + "'", std::nullopt;
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!ParseValue(v, s) || s < 0) return error = "--seconds needs a number >= 0, not '" + v + "'", std::nullopt;
            o.seconds = s;
        } else if (a == "--seed") {
            std::uint64_t s;
            if (!value(v)) return std::nullopt;
            if (!ParseValue(v, s)) return error = "--seed needs a whole number >= 0, not '" + v + "'", std::nullopt;
            o.seed = s;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a.starts_with("--") &&
                   std::find(known_extra.begin(), known_extra.end(), a.substr(2)) != known_extra.end()) {
            if (!value(v)) return std::nullopt;
            o.extra[a.substr(2)] = v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string LaunchOptions::Usage(const std::string& program, const std::vector<std::string>& known_extra) {
    std::string u = "usage: " + program +
                    " [--headless] [--frames N] [--seconds S] [--scene NAME] [--seed N] [--script FILE]\n"
                    "       [--screenshot PATH] [--dump-ui] [--data-dir DIR] [--quiet]";
    for (const auto& e : known_extra) u += " [--" + e + " VALUE]";
    return u + "\n";
}

}  // namespace engine
