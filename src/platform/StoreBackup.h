#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Moves a store file (with its write-ahead log and shared-memory companions) aside under a new,
// timestamped name in the same directory, never over an existing file.
class StoreBackup {
public:
    // "career.db" with label "damaged" becomes "career-damaged-20250131-142501.db" (a number is
    // added when that name is taken). Returns the new path, or empty with `error` on failure.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view label,
                                           std::string& error);
    // Puts a file moved aside back in the place of `file`, with its companions, after removing what
    // stands there now (a new store that could not be set up). False with `error` on failure.
    static bool MoveBack(const std::filesystem::path& moved, const std::filesystem::path& file,
                         std::string& error);
    // The name MoveAside would use now.
    static std::filesystem::path TimestampedName(const std::filesystem::path& file, std::string_view label);
};

}  // namespace engine
