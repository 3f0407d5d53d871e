// The command lines of the five tools: the first byte chooses the tool, the rest is its arguments,
// one a line. The game's and the viewer's options are parsed as their launch does (window and
// viewer options included); paddock-sim's are read; paddock-career and paddock-track run whole, in
// a sandbox folder that is their working directory, data directory and content folder, with any
// argument naming a place outside it left out.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CareerTool.h"
#include "art/EscenaVisor.h"
#include "platform/CommandLine.h"
#include "platform/Engine.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "sim/OpcionesSimulacion.h"
#ifdef PADDOCK_HAS_WINDOW
#include "platform/sdl/WindowOptions.h"
#endif

int PaddockTrackMain(int argc, char** argv);

namespace {
constexpr std::size_t kMaxArguments = 24;

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() <= kMaxArguments; ++i) {
        if (data[i] == '\n')
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    return args;
}

void Launch(const std::vector<std::string>& args, bool viewer) {
    std::vector<engine::ExtraOption> extra = EscenaVisor::OpcionesLinea();
#ifdef PADDOCK_HAS_WINDOW
    for (const auto& option : engine::sdl::WindowOptions::ExtraOptions()) extra.push_back(option);
#endif
    std::string error;
    auto options = engine::LaunchOptions::Parse(args, extra, error);
    engine::LaunchOptions::Usage(viewer ? "paddock-view" : "paddock", extra);
    if (!options) return;
#ifdef PADDOCK_HAS_WINDOW
    engine::sdl::WindowOptions::FromLaunch(*options, error);
#endif
    engine::Engine engine(1);
    EscenaVisor::Registrar(engine, *options, error);
}

// The sandbox the file tools run in, emptied before each run and left when it ends.
class Sandbox {
public:
    Sandbox() : previous_(std::filesystem::current_path()) {
        static const std::filesystem::path root = [] {
            std::string pattern = (std::filesystem::temp_directory_path() / "paddock-fuzz-XXXXXX").string();
            return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : "");
        }();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root, ec))
            std::filesystem::remove_all(entry, ec);
        std::filesystem::current_path(root);
        setenv("PADDOCK_DATA_DIR", root.c_str(), 1);
        setenv("PADDOCK_CONTENT_DIR", root.c_str(), 1);
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    ~Sandbox() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Whether every argument stays inside the sandbox (no folder separators, no parent folder).
    static bool Inside(const std::vector<std::string>& args) {
        for (const std::string& a : args)
            if (a.find('/') != std::string::npos || a.find("..") != std::string::npos ||
                a.find('~') != std::string::npos)
                return false;
        return true;
    }

private:
    std::filesystem::path previous_;
};

void Track(std::vector<std::string> args) {
    args[0] = "paddock-track";
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    PaddockTrackMain(static_cast<int>(args.size()), argv.data());
    // The tool's main set the version its parses answer; the next tool of this process sets its own.
    engine::CommandLine::SetVersion({});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    if (size == 0) return 0;
    std::vector<std::string> args = Arguments(data + 1, size - 1);
    const int tool = data[0] % 5;
    if (tool <= 2) {
        args.erase(args.begin());
        if (tool == 2) {
            OpcionesSimulacion opciones;
            OpcionesSimulacion::Leer(args, opciones);
        } else {
            Launch(args, tool == 1);
        }
        return 0;
    }
    if (!Sandbox::Inside(args)) return 0;
    Sandbox sandbox;
    if (tool == 3) {
        args.erase(args.begin());
        auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        engine::CommandLine::SetVersion("paddock-career fuzz");
        CareerTool::Run(args);
        engine::CommandLine::SetVersion({});
        engine::PreferenceStore::SetCurrent(std::move(previous));
    } else {
        Track(std::move(args));
    }
    return 0;
}
