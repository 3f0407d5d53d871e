#pragma once
#include <string>
#include <vector>

// paddock-career: inspect and edit a career store. Every argument is checked before the store is
// opened, so bad input never touches the file.
class CareerTool {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailure = 1;   // a key not stored (get), or the store could not be used
    static constexpr int kBadInput = 2;  // unknown command or option, bad value, malformed file

    static int Run(const std::vector<std::string>& args);
    static std::string Usage();

private:
    struct Invocation {
        std::string command;
        std::vector<std::string> args;
        std::string data_dir;
    };

    static int BadInput(const std::string& message);
    static bool OpenStore(const Invocation& call);
    static int Show(const Invocation& call);
    static int Get(const Invocation& call);
    static int Set(const Invocation& call);
    static int List(const Invocation& call);
    static int Export(const Invocation& call);
    static int Import(const Invocation& call);
    static int New(const Invocation& call);
};
