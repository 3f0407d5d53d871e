// Runs a fuzz harness once over every file of the folders (or files) it is given, for builds
// without libFuzzer: the test command replays the seed corpus and every kept crash this way, so a
// fault once found stays fixed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
int Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "running %s (%zu bytes)\n", file.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    int runs = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path where = argv[i];
        std::error_code ec;
        if (!std::filesystem::exists(where, ec)) continue;  // no crash kept yet
        if (!std::filesystem::is_directory(where, ec)) {
            failures += Replay(where);
            ++runs;
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(where, ec)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            failures += Replay(entry.path());
            ++runs;
        }
    }
    std::fprintf(stderr, "%d inputs run\n", runs);
    return failures == 0 && runs > 0 ? 0 : 1;
}
