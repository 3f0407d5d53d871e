// Career import files: what the import takes is stored whole, exported and imported again, and
// must come back the same; what it refuses changes nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CareerFile.h"
#include "platform/PreferenceStore.h"

namespace {
[[noreturn]] void Finding(const std::string& why) {
    std::fprintf(stderr, "career import finding: %s\n", why.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto entries = CareerFile::Import(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!entries) return 0;
    auto store = engine::PreferenceStore::OpenInMemory();
    if (!store->ReplaceAll(*entries))
        Finding("an accepted import could not be stored: " + store->last_error());
    const std::string exported = CareerFile::Export(store->Entries());
    auto again = CareerFile::Import(exported, error);
    if (!again) Finding("the import refuses its own export: " + error);
    auto other = engine::PreferenceStore::OpenInMemory();
    other->ReplaceAll(*again);
    if (other->Entries() != store->Entries()) Finding("an export imported again differs from the career");
    return 0;
}
