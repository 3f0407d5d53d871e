#pragma once
#include <string_view>

namespace engine {

// Plain messages and errors on standard error; --quiet silences messages, never errors.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void SetQuiet(bool quiet);
    static bool quiet();
};

}  // namespace engine
