#include "platform/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Automation.h"
#include "platform/Engine.h"

namespace engine {
namespace {
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && ptr == s.data() + s.size() && out >= 0;
}

// A time scale the clock can hold: finite, not negative, and a normal float (a value that would
// round to infinity or to a denormal is refused rather than changed).
bool ParseTimeScale(const std::string& s, float& out) {
    double v = 0;
    if (!ParseNumber(s, v) || !std::isfinite(v)) return false;
    if (v != 0 && (v < std::numeric_limits<float>::min() || v > std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(v);
    return true;
}

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    std::size_t first = rest.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : rest.substr(first);
}
}  // namespace

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string when, at;
        if (!(in >> when)) continue;
        Step step;
        step.line = number;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (when == "frame")
            step.when = Step::When::Frame;
        else if (when == "time")
            step.when = Step::When::Time;
        else
            return fail("expected 'frame N' or 'time S', found '" + when + "'");
        if (!(in >> at) || !ParseNumber(at, step.at))
            return fail("'" + when + "' needs a number that is not negative");
        if (!(in >> step.action)) return fail("missing action");
        const std::string& a = step.action;
        if (a == "press" || a == "type") {
            if (!(in >> step.target)) return fail("'" + a + "' needs an object path");
            step.argument = Rest(in);
        } else if (a == "timescale") {
            if (!(in >> step.argument) || !ParseTimeScale(step.argument, step.time_scale))
                return fail("'timescale' needs 0 or a number from 1.2e-38 to 3.4e38, not '" + step.argument +
                            "'");
        } else if (a == "scene") {
            if (!(in >> step.target)) return fail("'scene' needs a scene name");
        } else if (a != "dump" && a != "quit") {
            return fail("unknown action '" + a + "' (press, type, timescale, scene, dump, quit)");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read script '" + path + "'";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    auto s = Parse(ss.str(), error);
    if (!s) error = path + ": " + error;
    return s;
}

std::vector<std::string> Script::RunDue(Engine& engine, std::vector<std::string>& dumps) {
    std::vector<std::string> problems;
    Automation hooks(engine);
    while (next_ < steps_.size()) {
        const Step& s = steps_[next_];
        bool due = s.when == Step::When::Frame ? static_cast<double>(engine.clock().frameCount()) >= s.at
                                               : engine.clock().timeExact() >= s.at - 1e-9;
        if (!due) break;
        ++next_;
        bool ok = true;
        if (s.action == "press")
            ok = hooks.Press(s.target);
        else if (s.action == "type")
            ok = hooks.Type(s.target, s.argument);
        else if (s.action == "timescale")
            engine.clock().SetTimeScale(s.time_scale);
        else if (s.action == "scene")
            ok = engine.LoadScene(s.target);
        else if (s.action == "dump")
            dumps.push_back(hooks.DumpUi());
        else if (s.action == "quit")
            engine.Quit();
        if (!ok)
            problems.push_back("script line " + std::to_string(s.line) + ": nothing to " + s.action +
                               " at '" + s.target + "'");
    }
    return problems;
}

}  // namespace engine
