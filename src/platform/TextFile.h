#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads files given by the user with a cap on their size: a larger one, or an endless one such as
// /dev/zero, is refused after `limit` + 1 bytes, so no input takes more memory than that.
class TextFile {
public:
    static constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;

    // The whole file in `text`; false with `error` ("cannot read PATH: why", "PATH is larger than
    // N MB") when it cannot be read or is larger than `limit` bytes.
    static bool Read(const std::filesystem::path& path, std::size_t limit, std::string& text,
                     std::string& error);
};

}  // namespace engine
