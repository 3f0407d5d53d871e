#include "platform/StoreBackup.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {
namespace {
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

bool FreeName(const std::filesystem::path& p) {
    return !Exists(p) && !Exists(p.string() + "-wal") && !Exists(p.string() + "-shm");
}
}  // namespace

std::filesystem::path StoreBackup::TimestampedName(const std::filesystem::path& file,
                                                   std::string_view label) {
    std::string base = file.stem().string() + "-" + std::string(label) + "-" + Stamp();
    std::filesystem::path candidate = file.parent_path() / (base + file.extension().string());
    for (int n = 2; !FreeName(candidate); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

std::filesystem::path StoreBackup::MoveAside(const std::filesystem::path& file, std::string_view label,
                                             std::string& error) {
    std::filesystem::path target = TimestampedName(file, label);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = "cannot move " + file.string() + " to " + target.string() + ": " + ec.message();
        return {};
    }
    // The log belongs to the file it was written for; keep them together.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file.string() + suffix;
        if (Exists(companion)) std::filesystem::rename(companion, target.string() + suffix, ec);
    }
    return target;
}

bool StoreBackup::MoveBack(const std::filesystem::path& moved, const std::filesystem::path& file,
                           std::string& error) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
    std::filesystem::rename(moved, file, ec);
    if (ec) {
        error = "cannot move " + moved.string() + " back to " + file.string() + ": " + ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = moved.string() + suffix;
        if (Exists(companion)) std::filesystem::rename(companion, file.string() + suffix, ec);
    }
    return true;
}

}  // namespace engine
