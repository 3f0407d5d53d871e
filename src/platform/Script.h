#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace engine {

class Engine;

// A small automation script, one step a line:
//   frame 120 press Canvas/Menu/BotonBoxes
//   time 12.5 type Canvas/Nombre/Input A. Driver
//   time 30 timescale 0
//   wall 40 key Escape
//   frame 400 screenshot /tmp/menu.png
//   frame 400 dump
//   frame 500 quit
// `frame N` fires once the frame counter reaches N, `time S` once game time reaches S seconds and
// `wall S` once S seconds of unscaled time have passed (time scale and pauses do not hold it back;
// in a window that is real time, headless the steps at 60 a second). Steps fire in file order.
// `key NAME` presses the on-screen button the keyboard shortcut NAME is bound to. '#' starts a
// comment.
class Script {
public:
    static constexpr std::size_t kMaxBytes = 4 * TextFile::kMegabyte;

    struct Step {
        enum class When { Frame, Time, Wall } when = When::Frame;
        double at = 0;
        std::string action;  // press, type, key, timescale, scene, screenshot, dump, quit
        std::string target;
        std::string argument;
        float time_scale = 1.0f;  // "timescale": the value, checked when the line is read
        int line = 0;
    };
    // Saves a picture of the game as it is now to `path`; false with `error` when it cannot.
    using ScreenshotTaker = std::function<bool(const std::string& path, std::string& error)>;

    // Parses script text; on a bad line returns nothing and sets `error` to a message naming it.
    static std::optional<Script> Parse(const std::string& text, std::string& error);
    // Reads and parses a script file of at most kMaxBytes.
    static std::optional<Script> Load(const std::string& path, std::string& error);

    // Runs the steps that are due; a "dump" appends to `dumps`. Returns messages for steps that
    // could not act (a button that is not shown, for instance).
    std::vector<std::string> RunDue(Engine& engine, std::vector<std::string>& dumps);
    // Where "screenshot" steps go; without a taker (headless) each says that it cannot.
    void SetScreenshotTaker(ScreenshotTaker taker) { screenshot_taker_ = std::move(taker); }
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    bool Due(const Step& step, Engine& engine) const;
    // Runs one step; a message when it could not act.
    std::string Run(const Step& step, Engine& engine, std::vector<std::string>& dumps);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    ScreenshotTaker screenshot_taker_;
};

}  // namespace engine
