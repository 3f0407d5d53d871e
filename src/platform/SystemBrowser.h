#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens a web address in the system's browser (xdg-open), without waiting for it.
class SystemBrowser {
public:
    using Opener = std::function<bool(const std::string& address)>;

    // False (and a message) when the address is empty or the browser could not be started.
    static bool Open(const std::string& address);
    // Replaces the way addresses are opened (tests); an empty opener restores xdg-open.
    static void SetOpener(Opener opener);

private:
    static bool Launch(const std::string& address);
    static Opener& opener();
};

}  // namespace engine
