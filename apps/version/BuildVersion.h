#pragma once
#include <string>

// What --version prints after a tool's name: the project version and the git commit the build was
// made from ("unknown" for a build outside git). Written by the build (cmake/WriteVersion.cmake).
struct BuildVersion {
    static std::string Text();
};
