#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A small automation script, one step per line:
//   frame 120 press Canvas/Menu/BotonBoxes
//   time 12.5 type Canvas/Nombre/Input A. Driver
//   time 30 timescale 0
//   frame 400 dump
//   frame 500 quit
// `frame N` fires once the frame counter reaches N, `time S` once game time reaches S seconds.
// Steps fire in file order. '#' starts a comment.
class Script {
public:
    struct Step {
        enum class When { Frame, Time } when = When::Frame;
        double at = 0;
        std::string action;  // press, type, timescale, dump, quit, scene
        std::string target;
        std::string argument;
        float time_scale = 1.0f;  // "timescale": the value, checked when the line is read
        int line = 0;
    };

    // Parses script text; on a bad line returns nothing and sets `error` to a message naming it.
    static std::optional<Script> Parse(const std::string& text, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);

    // Runs the steps that are due; a "dump" appends to `dumps`. Returns messages for steps that
    // could not act (a button that is not shown, for instance).
    std::vector<std::string> RunDue(Engine& engine, std::vector<std::string>& dumps);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace engine
