#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// The player's settings as a small text file of "key = value" lines (blank lines and lines
// starting with '#' are ignored), kept apart from the career. It is always replaced whole: written
// to a temporary file in the same folder, flushed, then renamed over the old one, so a crash leaves
// either the old file or the new one.
class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.ini";

    struct Contents {
        std::map<std::string, std::string> values;
        // Set when the file could not be understood and was moved aside; the values are then empty.
        std::string notice;
        // Set when the file exists but could not be read (or moved aside).
        std::string error;
    };

    // The folder of the settings: `command_line_dir` when not empty, else $XDG_CONFIG_HOME/paddock,
    // else ~/.config/paddock. Empty when nothing names one (no HOME either).
    static std::filesystem::path Folder(const std::string& command_line_dir);
    // Reads `file`. A missing file gives no values and no message. A file that is not a settings
    // file (a line without '=', a key that is not plain, a control character) is moved aside under a
    // "damaged" name and reported in `notice`.
    static Contents Load(const std::filesystem::path& file);
    // Replaces `file` with `values`, creating its folder when missing. False with `error` when the
    // file could not be written; the old file is then left as it was.
    static bool Save(const std::filesystem::path& file, const std::map<std::string, std::string>& values,
                     std::string& error);
    // Why no settings can be written in `folder`, or empty when they can. A missing folder is not
    // made here (Save makes it); the folder it would be made in must be writable.
    static std::string FolderProblem(const std::filesystem::path& folder);
    // The text Save writes.
    static std::string Format(const std::map<std::string, std::string>& values);
    // Reads the text of a file; false with the line that is wrong in `error`.
    static bool Parse(const std::string& text, std::map<std::string, std::string>& values,
                      std::string& error);
};

}  // namespace engine
