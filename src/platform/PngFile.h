#pragma once
#include <optional>
#include <string>

#include "platform/Texture.h"

namespace engine {

// Reads and writes RGBA pictures as PNG files (libpng).
class PngFile {
public:
    // Returns false with a message on failure.
    static bool Write(const std::string& path, const Texture& picture, std::string& error);
    static std::optional<Texture> Read(const std::string& path, std::string& error);
};

}  // namespace engine
