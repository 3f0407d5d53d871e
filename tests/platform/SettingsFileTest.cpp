#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "career/TemporaryDirectory.h"
#include "platform/SettingsFile.h"

namespace fs = std::filesystem;
using engine::SettingsFile;

namespace {
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets an environment variable for the life of the object, then puts the old value back.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Env() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

// What is saved reads back the same, the folder is made when missing, and a save replaces the file
// whole through a temporary file that does not stay behind.
TEST(SettingsFile, SavedValuesReadBackAndTheMissingFolderIsMade) {
    TemporaryDirectory dir;
    const fs::path folder = dir.path() / "config" / "paddock";
    const fs::path file = folder / SettingsFile::kFileName;
    EXPECT_EQ(SettingsFile::FolderProblem(folder), "") << "a folder that can be made is no problem";
    SettingsFile::Contents none = SettingsFile::Load(file);
    EXPECT_TRUE(none.values.empty() && none.notice.empty() && none.error.empty());
    EXPECT_FALSE(fs::exists(folder)) << "reading makes nothing";

    std::map<std::string, std::string> values = {{"music_volume", "40"}, {"interface_scale", "1.25"}};
    std::string error;
    ASSERT_TRUE(SettingsFile::Save(file, values, error)) << error;
    values["music_volume"] = "70";
    ASSERT_TRUE(SettingsFile::Save(file, values, error)) << error;
    SettingsFile::Contents back = SettingsFile::Load(file);
    EXPECT_EQ(back.values, values);
    EXPECT_EQ(back.notice, "");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"settings.ini"});
}

// A file that is not a settings file is moved aside whole, with a message naming both places, and
// reads as no values; comments and blank lines are no damage.
TEST(SettingsFile, ADamagedFileIsKeptAsideAndReadsAsNoValues) {
    const std::pair<const char*, std::string> cases[] = {
        {"a line without '='", "music_volume = 40\nthis is not a setting\n"},
        {"a key that is not plain", "music volume = 40\n"},
        {"binary", std::string("\x7f"
                               "ELF\0\x01\x02 = \x03",
                               11)},
        {"too large", std::string(std::size_t{70} * 1024, 'x')},
    };
    for (const auto& [name, text] : cases) {
        TemporaryDirectory dir;
        const fs::path file = dir.path() / SettingsFile::kFileName;
        Write(file, text);
        SettingsFile::Contents c = SettingsFile::Load(file);
        EXPECT_TRUE(c.values.empty()) << name;
        EXPECT_NE(c.notice.find(file.string()), std::string::npos) << name << ": " << c.notice;
        EXPECT_NE(c.notice.find("default settings"), std::string::npos) << name << ": " << c.notice;
        EXPECT_FALSE(fs::exists(file)) << name;
        std::vector<std::string> left = Names(dir.path());
        ASSERT_EQ(left.size(), 1u) << name;
        EXPECT_EQ(left[0].rfind("settings-damaged-", 0), 0u) << left[0];
        EXPECT_EQ(Read(dir.path() / left[0]), text) << name << ": kept as it was";
    }
    TemporaryDirectory dir;
    const fs::path file = dir.path() / SettingsFile::kFileName;
    Write(file, "# mine\n\n  vsync = 0  \n");
    SettingsFile::Contents c = SettingsFile::Load(file);
    EXPECT_EQ(c.values, (std::map<std::string, std::string>{{"vsync", "0"}}));
    EXPECT_EQ(c.notice, "");
}

// A folder that cannot hold the file (a file stands in its place or above it) is said so before
// anything is written, and a save there fails with a message and leaves the old file alone.
TEST(SettingsFile, AFolderThatCannotBeWrittenIsSaidSo) {
    TemporaryDirectory dir;
    Write(dir.path() / "in-the-way", "x");
    for (const fs::path& folder : {dir.path() / "in-the-way", dir.path() / "in-the-way" / "paddock"}) {
        EXPECT_NE(SettingsFile::FolderProblem(folder), "") << folder;
        std::string error;
        EXPECT_FALSE(SettingsFile::Save(folder / SettingsFile::kFileName, {{"vsync", "1"}}, error)) << folder;
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    }
    EXPECT_EQ(Read(dir.path() / "in-the-way"), "x");
    EXPECT_NE(SettingsFile::FolderProblem({}), "");
}

// The folder: the command line's, else $XDG_CONFIG_HOME/paddock (when absolute), else
// ~/.config/paddock.
TEST(SettingsFile, TheFolderComesFromTheCommandLineThenXdgThenHome) {
    Env home("HOME", "/home/player");
    {
        Env xdg("XDG_CONFIG_HOME", "/xdg");
        EXPECT_EQ(SettingsFile::Folder("/given"), fs::path("/given"));
        EXPECT_EQ(SettingsFile::Folder(""), fs::path("/xdg/paddock"));
    }
    Env relative("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(SettingsFile::Folder(""), fs::path("/home/player/.config/paddock"));
    Env none("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(SettingsFile::Folder(""), fs::path("/home/player/.config/paddock"));
}
