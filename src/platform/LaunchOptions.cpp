#include "platform/LaunchOptions.h"

#include "platform/CommandLine.h"

namespace engine {
namespace {
// Every option of the game, declared once for parsing and for --help.
void Declare(CLI::App& app, LaunchOptions& o, const std::vector<ExtraOption>& known_extra) {
    app.set_help_flag();  // --help is an ordinary flag: the caller prints the usage
    app.add_flag("-h,--help", o.help, "print this help");
    app.add_flag("--version", o.version, "print the version and the commit it was built from");
    app.add_flag("--headless", o.headless, "run the frame loop with no window or sound");
    app.add_option("--frames", o.frames, "stop after N frames")->transform(CommandLine::Whole(0, INT64_MAX));
    app.add_option("--seconds", o.seconds, "stop after S seconds of game time")
        ->check(CommandLine::Finite(0, 1e12));
    app.add_option("--scene", o.scene, "the first scene (an unknown name lists every scene)");
    app.add_option("--seed", o.seed, "the run seed")->transform(CommandLine::WholeUnsigned());
    app.add_option("--script", o.script, "a script of timed steps")->check(CommandLine::ReadableFile());
    app.add_option("--screenshot", o.screenshot, "save the window to PATH after --frames N");
    app.add_option("--data-dir", o.dataDir, "the folder of the career")->check(CommandLine::NotEmpty());
    app.add_flag("--dump-ui", o.dumpUi, "print what is shown at the end");
    app.add_flag("--quiet", o.quiet, "no log messages");
    app.add_flag("--no-ads", o.noAds, "no interstitial panels between scenes");
    app.add_flag("--show-fps", o.showFps, "count the frames per second in a corner of the race screen");
    for (const ExtraOption& option : known_extra)
        app.add_option_function<std::string>(
            "--" + option.name, [&o, name = option.name](const std::string& v) { o.extra[name] = v; },
            option.help);
}
}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  const std::vector<ExtraOption>& known_extra,
                                                  std::string& error) {
    LaunchOptions o;
    CLI::App app;
    Declare(app, o, known_extra);
    CommandLine::Outcome outcome = CommandLine::Parse(app, args);
    if (outcome.kind == CommandLine::Outcome::Kind::Error) {
        error = outcome.text;
        return std::nullopt;
    }
    return o;
}

std::string LaunchOptions::Usage(const std::string& program, const std::vector<ExtraOption>& known_extra) {
    LaunchOptions o;
    CLI::App app("", program);
    Declare(app, o, known_extra);
    return app.help();
}

}  // namespace engine
