/*
 * Picks the directory that holds the saved data and proves that files can be made there. Resolve
 * only works out a path from its argument and the environment and creates nothing; Prepare takes a
 * path, creates what is missing and tries out a file in it. An empty path is how Resolve reports
 * that nothing named a directory, and Prepare turns it into an error message.
 */
#include "platform/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {
std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path HomeDirectory() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}
}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::string& command_line_dir) {
    if (!command_line_dir.empty()) return command_line_dir;
    if (std::string dir = EnvOrEmpty("PADDOCK_DATA_DIR"); !dir.empty()) return dir;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "paddock";
    std::filesystem::path home = HomeDirectory();
    if (home.empty()) return {};
    return home / ".local" / "share" / "paddock";
}

bool DataDirectory::Prepare(const std::filesystem::path& dir, std::string& error) {
    if (dir.empty()) {
        error = "no data directory: set HOME, PADDOCK_DATA_DIR or pass --data-dir DIR";
        return false;
    }
    // The error-code overloads do not throw. If the checks themselves fail, control falls through
    // to create_directories, whose own error is then reported.
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        error = "the data directory " + dir.string() + " is not a directory";
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the data directory " + dir.string() + ": " + ec.message();
        return false;
    }
    // Permission bits do not tell the whole story (root, read-only mounts): try making a file.
    std::filesystem::path probe = dir / (".paddock-probe-" + std::to_string(getpid()));
    // O_EXCL makes the call fail rather than open a file that already exists, so the unlink below
    // removes only a file made here.
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        error = "the data directory " + dir.string() + " is not writable: " + std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace engine
