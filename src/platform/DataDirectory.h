#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the career lives: the directory named on the command line, else $PADDOCK_DATA_DIR, else
// $XDG_DATA_HOME/paddock, else ~/.local/share/paddock.
class DataDirectory {
public:
    static constexpr const char* kStoreFileName = "career.db";

    // The directory to use; `command_line_dir` wins when not empty. Empty when nothing names one
    // (no HOME either).
    static std::filesystem::path Resolve(const std::string& command_line_dir);
    // Creates the directory when missing and checks that files can be made in it. On failure
    // returns false with a message naming the directory and the reason.
    static bool Prepare(const std::filesystem::path& dir, std::string& error);
};

}  // namespace engine
