#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/PreferenceEntry.h"
#include "platform/SqliteStatement.h"

struct sqlite3;

namespace engine {

// The key-value preference store that holds the career: integers, floats and strings, read with a
// default and written at once. One SQLite file in WAL mode; every write is committed (and so in
// the file, safe from a killed process) before the call returns. Reads come from an in-memory
// mirror kept in step with every write.
class PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;  // empty on failure
        std::string error;                       // why it failed
        std::string notice;                      // set when a damaged file was moved aside
    };

    // Opens (or creates) the store file. A file that is not a valid store is renamed aside with a
    // timestamp and a new, empty store takes its place; `notice` says so. With `sync_each_write`
    // every commit is also flushed to the disk (survives power loss, much slower).
    static OpenResult Open(const std::filesystem::path& file, bool sync_each_write = false);
    // Opens an existing store file to read it, changing nothing beside it, so it works on read-only
    // media. A damaged file is reported, never moved; an empty file reads as an empty career. Every
    // write to the store fails.
    static OpenResult OpenReadOnly(const std::filesystem::path& file);
    // A store that lives in memory only (tests, and the game before a career file is opened).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    // Resolves and prepares the data directory (see DataDirectory), opens career.db there and makes
    // it the current store. Logs the notice of a moved-aside file, or hands it to `notice` when given.
    // False with `error` on failure.
    static bool OpenCurrentInDataDirectory(const std::string& command_line_dir, std::string& error,
                                           std::string* notice = nullptr);

    // The store the career data classes use. An in-memory store until one is set.
    static PreferenceStore& Current();
    // Makes `store` current and returns the previous one (tests point it at a temporary file).
    static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reads. A key that is absent, or holds another kind, gives the default (0 / 0.0 without one).
    int GetInt(std::string_view key, int default_value) const;
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    float GetFloat(std::string_view key, float default_value) const;
    float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }
    std::string GetString(std::string_view key, std::string_view default_value) const;
    std::optional<PreferenceValue> Find(std::string_view key) const;
    // Every stored key, sorted by key.
    std::vector<PreferenceEntry> Entries() const;
    std::size_t size() const { return mirror_.size(); }
    // Told the key of every read (GetInt, GetFloat, GetString, Find), so a replay learns which
    // values a race read. Empty: none.
    void SetReadListener(std::function<void(std::string_view key)> listener) {
        read_listener_ = std::move(listener);
    }

    // Writes, each its own committed transaction. False (and an error in the log) when the file
    // could not be written; the running game still sees the new value. Inside a transaction
    // they join it.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool Set(std::string_view key, const PreferenceValue& value);
    // Many keys in one transaction: all are written or none.
    bool SetMany(const std::vector<PreferenceEntry>& entries);
    // Replaces every key with `entries` in one transaction: all or nothing.
    bool ReplaceAll(const std::vector<PreferenceEntry>& entries);

    // Gathers every following write (of any kind, SetMany included) into one transaction, so a
    // change made of many calls is in the file wholly or not at all, even if the process dies in
    // between. Reads see the new values at once. Commit writes them; Rollback (or a failed
    // commit) puts the old values back. See StoreTransaction for the scoped form.
    bool BeginTransaction();
    [[nodiscard]] bool CommitTransaction();
    void RollbackTransaction();
    bool inTransaction() const { return in_transaction_; }

    // Folds the write-ahead log into the main file, so the file alone holds the whole career.
    bool Checkpoint();
    // The file, empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }
    const std::string& last_error() const { return last_error_; }
    bool read_only() const { return read_only_; }
    // True once any write since the store was opened failed to reach the file, so a tool can end
    // with a failure although the game carried on.
    bool write_failed() const { return write_failed_; }

    // Tests: after `operations` more file operations (a transaction begun, a row written, a commit)
    // succeed, every following one fails as a full disk would. A negative count lifts the fault.
    void FailFileOperationsAfter(int operations) { operations_before_fault_ = operations; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Mirror = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

    PreferenceStore(sqlite3* db, std::filesystem::path file);
    bool Prepare(std::string& error);
    bool LoadMirror(std::string& error);
    bool WriteRow(std::string_view key, const PreferenceValue& value);
    bool Execute(const char* sql);
    // Runs one statement unless the test fault says the disk is full.
    int Step(SqliteStatement& statement);
    bool FaultDue();
    std::string SqliteError();
    bool Transaction(const std::function<bool()>& body);
    void Fail(std::string_view what);
    void Remember(std::string_view key, const PreferenceValue& value);
    void Journal(std::string_view key);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    Mirror mirror_;
    SqliteStatement upsert_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    std::string last_error_;
    std::string sqlite_error_;
    bool write_failed_ = false;
    bool read_only_ = false;
    // The open transaction: the values the keys it wrote held before (empty: absent), and whether
    // a write inside it failed.
    bool in_transaction_ = false;
    bool transaction_failed_ = false;
    std::unordered_map<std::string, std::optional<PreferenceValue>> journal_;
    std::function<void(std::string_view)> read_listener_;
    int operations_before_fault_ = -1;
    bool faulted_ = false;

    friend class PreferenceStoreOpener;
};

}  // namespace engine
