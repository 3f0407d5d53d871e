#include "platform/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/KeyBindings.h"

namespace engine {
namespace {
const std::map<std::string, Script::Step::When> kWhen = {{"frame", Script::Step::When::Frame},
                                                         {"time", Script::Step::When::Time},
                                                         {"wall", Script::Step::When::Wall}};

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

// The action of a step and what it acts on; empty when the line is sound, else why it is not.
std::string ParseAction(std::istringstream& in, Script::Step& step) {
    if (!(in >> step.action)) return "missing action";
    const std::string& a = step.action;
    if (a == "press" || a == "type") {
        if (!(in >> step.target)) return "'" + a + "' needs an object path";
        step.argument = Rest(in);
    } else if (a == "key" || a == "screenshot") {
        step.target = Rest(in);  // key names may hold spaces ("Keypad Enter"), paths too
        if (step.target.empty()) return a == "key" ? "'key' needs a key name" : "'screenshot' needs a path";
    } else if (a == "timescale") {
        if (!(in >> step.argument) || !ParseTimeScale(step.argument, step.time_scale))
            return "'timescale' needs 0 or a number from 1.2e-38 to 3.4e38, not '" + step.argument + "'";
    } else if (a == "scene") {
        if (!(in >> step.target)) return "'scene' needs a scene name";
    } else if (a != "dump" && a != "quit") {
        return "unknown action '" + a + "' (press, type, key, timescale, scene, screenshot, dump, quit)";
    }
    return {};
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
        std::string why;
        if (auto w = kWhen.find(when); w != kWhen.end())
            step.when = w->second;
        else
            why = "expected 'frame N', 'time S' or 'wall S', found '" + when + "'";
        if (why.empty() && (!(in >> at) || !ParseNumber(at, step.at)))
            why = "'" + when + "' needs a number that is not negative";
        if (why.empty()) why = ParseAction(in, step);
        if (!why.empty()) {
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!TextFile::Read(path, kMaxBytes, text, error)) {
        error = "the script " + error;
        return std::nullopt;
    }
    auto s = Parse(text, error);
    if (!s) error = path + ": " + error;
    return s;
}

bool Script::Due(const Step& s, Engine& engine) const {
    const Clock& clock = engine.clock();
    switch (s.when) {
        case Step::When::Frame:
            return static_cast<double>(clock.frameCount()) >= s.at;
        case Step::When::Time:
            return clock.timeExact() >= s.at - 1e-9;
        case Step::When::Wall:
            return clock.unscaledTimeExact() >= s.at - 1e-9;
    }
    return false;
}

std::vector<std::string> Script::RunDue(Engine& engine, std::vector<std::string>& dumps) {
    std::vector<std::string> problems;
    while (next_ < steps_.size() && Due(steps_[next_], engine)) {
        const Step& s = steps_[next_++];
        if (std::string problem = Run(s, engine, dumps); !problem.empty())
            problems.push_back("script line " + std::to_string(s.line) + ": " + problem);
    }
    return problems;
}

std::string Script::Run(const Step& s, Engine& engine, std::vector<std::string>& dumps) {
    Automation hooks(engine);
    const std::string nothing = "nothing to " + s.action + " at '" + s.target + "'";
    if (s.action == "press") return hooks.Press(s.target) ? "" : nothing;
    if (s.action == "type") return hooks.Type(s.target, s.argument) ? "" : nothing;
    if (s.action == "scene") return engine.LoadScene(s.target) ? "" : nothing;
    if (s.action == "key")
        return KeyBindings::Trigger(engine, s.target) ? ""
                                                      : "no shown button takes the key '" + s.target + "'";
    if (s.action == "screenshot") {
        if (!screenshot_taker_)
            return "cannot save the screenshot " + s.target +
                   ": a headless run draws no pictures (run with a window; SDL_VIDEODRIVER=offscreen "
                   "draws them off screen)";
        std::string error;
        return screenshot_taker_(s.target, error) ? "" : error;
    }
    if (s.action == "timescale") engine.clock().SetTimeScale(s.time_scale);
    if (s.action == "dump") dumps.push_back(hooks.DumpUi());
    if (s.action == "quit") engine.Quit();
    return {};
}

}  // namespace engine
