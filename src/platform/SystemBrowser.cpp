#include "platform/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "platform/Log.h"

extern char** environ;

namespace engine {

SystemBrowser::Opener& SystemBrowser::opener() {
    static Opener current;
    return current;
}

void SystemBrowser::SetOpener(Opener o) {
    opener() = std::move(o);
}

bool SystemBrowser::Open(const std::string& address) {
    if (address.empty()) {
        Log::Warning("no address to open");
        return false;
    }
    return opener() ? opener()(address) : Launch(address);
}

bool SystemBrowser::Launch(const std::string& address) {
    // The address goes to xdg-open as one argument, never through a shell.
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("could not start xdg-open for " + address + ": " + std::strerror(error));
        return false;
    }
    // The frame never waits for it; earlier launches that have ended are reaped now.
    static std::vector<pid_t> launched;
    launched.push_back(pid);
    std::erase_if(launched, [](pid_t p) {
        int status = 0;
        return waitpid(p, &status, WNOHANG) != 0;
    });
    return true;
}

}  // namespace engine
