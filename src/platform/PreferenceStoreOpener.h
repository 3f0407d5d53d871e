#pragma once
#include <filesystem>
#include <string>

#include "platform/PreferenceStore.h"

struct sqlite3;

namespace engine {

// Opens the store file for PreferenceStore: checks that an existing file really is a career store,
// moves a damaged one aside, creates the table of a new one, and sets the journal.
class PreferenceStoreOpener {
public:
    static PreferenceStore::OpenResult Open(const std::filesystem::path& file, bool sync_each_write);
    static PreferenceStore::OpenResult OpenInMemory();
    static PreferenceStore::OpenResult OpenReadOnly(const std::filesystem::path& file);

private:
    enum class Verdict { Valid, Fresh, Damaged, Error };
    struct Attempt {
        sqlite3* db = nullptr;
        Verdict verdict = Verdict::Error;
        std::string error;
    };

    static Attempt TryOpen(const std::filesystem::path& file);
    // A damaged verdict may come from a write-ahead log left by another database rather than from
    // the career itself: tries the file without its log, which is kept aside when the file alone is
    // sound (and put back otherwise). Sets `notice` when it moved the log.
    static Attempt RetryWithoutForeignLog(const std::filesystem::path& file, Attempt attempt,
                                          std::string& notice);
    static Verdict Inspect(sqlite3* db, std::string& error);
    static bool Configure(sqlite3* db, bool sync_each_write, bool fresh, std::string& error);
    static PreferenceStore::OpenResult Finish(sqlite3* db, const std::filesystem::path& file);
    // SQLite reads a write-ahead log only beside a lock file it makes, which read-only media cannot
    // hold: a career whose log still holds commits is read through a private copy of the two files.
    static PreferenceStore::OpenResult ReadThroughCopy(const std::filesystem::path& file);
    // The store of a read-only attempt, or why there is none.
    static PreferenceStore::OpenResult ReadOnlyResult(const Attempt& attempt,
                                                      const std::filesystem::path& file);
};

}  // namespace engine
