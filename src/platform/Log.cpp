#include "platform/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_quiet = false;
void Write(const char* prefix, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
}  // namespace

void Log::Info(std::string_view message) {
    if (!g_quiet) Write("", message);
}
void Log::Warning(std::string_view message) {
    if (!g_quiet) Write("warning: ", message);
}
void Log::Error(std::string_view message) {
    Write("error: ", message);
}
void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}
bool Log::quiet() {
    return g_quiet;
}

}  // namespace engine
