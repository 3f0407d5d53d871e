#include "platform/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string Megabytes(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%g MB", static_cast<double>(bytes) / TextFile::kMegabyte);
    return text;
}
}  // namespace

bool TextFile::Read(const std::filesystem::path& path, std::size_t limit, std::string& text,
                    std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    text.clear();
    char buffer[64 * 1024];
    while (text.size() <= limit) {
        std::size_t wanted = std::min(sizeof buffer, limit + 1 - text.size());
        std::size_t n = std::fread(buffer, 1, wanted, file.get());
        text.append(buffer, n);
        if (n < wanted) break;
    }
    if (std::ferror(file.get())) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (text.size() > limit) {
        text.clear();
        error = path.string() + " is larger than " + Megabytes(limit);
        return false;
    }
    return true;
}

}  // namespace engine
