#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceEntry.h"

// paddock-career: inspect and edit a career store. Every argument is checked before the store is
// opened, so bad input never touches the file; the commands that only read never create a store.
class CareerTool {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailure = 1;   // a key not stored (get), or a write that failed
    static constexpr int kBadInput = 2;  // bad command line or file, or a store that cannot be used
    static constexpr std::size_t kMaxImportBytes = std::size_t{8} * 1024 * 1024;

    static int Run(const std::vector<std::string>& args);

private:
    struct Invocation {
        std::string data_dir;
        bool json = false;                           // show
        std::string key, value;                      // get, set
        std::optional<engine::PreferenceKind> kind;  // set
        std::string file;                            // export, import
    };

    static int BadInput(const std::string& message);
    static std::filesystem::path StoreFile(const Invocation& call);
    static bool OpenStore(const Invocation& call);
    // For the commands that only read: a data directory or store that does not exist yet reads as
    // an empty career, and nothing is created; a store is opened read-only, so a career on
    // read-only media can be read.
    static bool OpenStoreToRead(const Invocation& call);
    static int Show(const Invocation& call);
    static int Get(const Invocation& call);
    static int Set(const Invocation& call);
    static int List(const Invocation& call);
    static int Export(const Invocation& call);
    static int Import(const Invocation& call);
    static int New(const Invocation& call);
    // After a new store could not be set up: removes it and puts the career `backup` back in place
    // of `file`. The exit status of a failed write.
    static int PutBack(const std::filesystem::path& backup, const std::filesystem::path& file,
                       const std::string& why);
};
