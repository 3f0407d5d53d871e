#pragma once
// Runs a built tool as a shell would and captures what it printed: shared by the tests that drive
// the programs from outside.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// `s` as one shell word.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the shell command `cmd` with standard error sent to `err_file`; the exit status is -1 when
// the tool did not exit by itself.
inline Result RunCapturing(std::string cmd, const std::filesystem::path& err_file) {
    cmd += " 2>" + Quote(err_file.string());
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(err_file);
    return r;
}
