#include "platform/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/StoreBackup.h"
#include "platform/TextFile.h"

namespace engine {
namespace {
// A settings file is a few hundred bytes; anything past this is not one.
constexpr std::size_t kLargestFile = std::size_t{64} * 1024;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string Trim(const std::string& s) {
    std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool PlainKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

bool HasControlCharacter(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t') return true;
    return false;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

std::filesystem::path SettingsFile::Folder(const std::string& command_line_dir) {
    if (!command_line_dir.empty()) return command_line_dir;
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    if (std::filesystem::path xdg = Env("XDG_CONFIG_HOME"); xdg.is_absolute()) return xdg / "paddock";
    std::filesystem::path home = Env("HOME");
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    if (home.empty()) return {};
    return home / ".config" / "paddock";
}

bool SettingsFile::Parse(const std::string& text, std::map<std::string, std::string>& values,
                         std::string& error) {
    values.clear();
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = Trim(text.substr(start, end - start));
        start = end + 1;
        if (row.empty() || row[0] == '#') continue;
        std::size_t equals = row.find('=');
        std::string key = equals == std::string::npos ? std::string() : Trim(row.substr(0, equals));
        std::string value = equals == std::string::npos ? std::string() : Trim(row.substr(equals + 1));
        if (!PlainKey(key) || HasControlCharacter(value)) {
            values.clear();
            error = "line " + std::to_string(line) + " is not \"key = value\"";
            return false;
        }
        values[key] = value;
    }
    return true;
}

std::string SettingsFile::Format(const std::map<std::string, std::string>& values) {
    std::string text = "# Paddock settings; the game rewrites this file whenever a setting changes.\n";
    for (const auto& [key, value] : values) text.append(key).append(" = ").append(value).append("\n");
    return text;
}

SettingsFile::Contents SettingsFile::Load(const std::filesystem::path& file) {
    Contents contents;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return contents;
    std::string text, why;
    if (std::filesystem::is_directory(file, ec)) {
        why = "it is a directory";
    } else if (!TextFile::Read(file, kLargestFile, text, why)) {
        // Too large to be a settings file is damage; a file that cannot be opened is left alone.
        if (why.find("larger than") == std::string::npos) {
            contents.error = why;
            return contents;
        }
    } else if (Parse(text, contents.values, why)) {
        return contents;
    }
    std::string move_error;
    std::filesystem::path moved = StoreBackup::MoveAside(file, "damaged", move_error);
    if (moved.empty()) {
        contents.error = "the settings file " + file.string() + " is damaged (" + why + ") and " + move_error;
        return contents;
    }
    contents.notice = "the settings file " + file.string() + " was damaged (" + why + "); it was moved to " +
                      moved.string() + " and the default settings are used";
    return contents;
}

std::string SettingsFile::FolderProblem(const std::filesystem::path& folder) {
    if (folder.empty()) return "no settings folder: set HOME or XDG_CONFIG_HOME, or pass --config-dir DIR";
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        // Made with the first file; until then only the folder it would be made in must let it.
        std::filesystem::path above = std::filesystem::absolute(folder, ec);
        while (above.has_parent_path() && above != above.parent_path() && !std::filesystem::exists(above, ec))
            above = above.parent_path();
        if (!std::filesystem::is_directory(above, ec) || access(above.c_str(), W_OK | X_OK) != 0)
            return "cannot create the settings folder " + folder.string() + ": " + above.string() +
                   " is not a writable folder";
        return {};
    }
    if (!std::filesystem::is_directory(folder, ec))
        return "the settings folder " + folder.string() + " is not a directory";
    // Permission bits do not tell the whole story (root, read-only mounts): try making a file.
    std::filesystem::path probe = folder / (".settings-probe-" + std::to_string(getpid()));
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "the settings folder " + folder.string() + " is not writable: " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

bool SettingsFile::Save(const std::filesystem::path& file, const std::map<std::string, std::string>& values,
                        std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create the settings folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    std::string temporary = file.string() + ".tmp-" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write the settings file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, Format(values)) && fsync(fd) == 0;
    int saved_errno = errno;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    if (ok) saved_errno = errno;
    unlink(temporary.c_str());
    error = "cannot write the settings file " + file.string() + ": " + std::strerror(saved_errno);
    return false;
}

}  // namespace engine
