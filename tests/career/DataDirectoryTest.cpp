#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DataDirectory.h"

namespace {
// Sets or clears an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(DataDirectory, CommandLineThenEnvironmentThenXdgThenHome) {
    struct Case {
        std::string command_line;
        std::optional<std::string> paddock, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/cli", "/env", "/xdg", "/home/u", "/cli"},
        {"", "/env", "/xdg", "/home/u", "/env"},
        {"", std::nullopt, "/xdg", "/home/u", "/xdg/paddock"},
        {"", "", "/xdg", "/home/u", "/xdg/paddock"},
        {"", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/paddock"},
        {"", std::nullopt, "relative/dir", "/home/u", "/home/u/.local/share/paddock"},
    };
    for (const auto& c : cases) {
        EnvVar paddock("PADDOCK_DATA_DIR", c.paddock), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(engine::DataDirectory::Resolve(c.command_line), c.expected);
    }
}
