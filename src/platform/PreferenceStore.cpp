/*
 * Keeps typed key-value pairs in a SQLite table and a full copy of them in the in-memory
 * `mirror_`, which answers the reads. `Prepare` compiles the statements and loads the mirror, so
 * it must succeed before the store is used. A write steps the upsert and then updates the mirror;
 * grouped writes run inside `Transaction`, or join one opened by `BeginTransaction`. While such a
 * transaction is open, `journal_` holds the values to put back in the mirror if it is rolled back.
 * Failures leave their reason in `sqlite_error_`, which `Fail` turns into the logged message.
 */
#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreOpener.h"

namespace engine {
namespace {
// A function-local static, so the slot is built on first use and does not depend on the
// initialization order of other globals.
std::unique_ptr<PreferenceStore>& CurrentSlot() {
    static std::unique_ptr<PreferenceStore> current;
    return current;
}
}  // namespace

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& file, bool sync_each_write) {
    return PreferenceStoreOpener::Open(file, sync_each_write);
}

PreferenceStore::OpenResult PreferenceStore::OpenReadOnly(const std::filesystem::path& file) {
    return PreferenceStoreOpener::OpenReadOnly(file);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    return std::move(PreferenceStoreOpener::OpenInMemory().store);
}

// On failure the current store is left as it was, because the slot is changed only after the new
// store has opened.
bool PreferenceStore::OpenCurrentInDataDirectory(const std::string& command_line_dir, std::string& error,
                                                 std::string* notice) {
    std::filesystem::path dir = DataDirectory::Resolve(command_line_dir);
    if (!DataDirectory::Prepare(dir, error)) return false;
    OpenResult opened = Open(dir / DataDirectory::kStoreFileName);
    if (!opened.store) {
        error = opened.error;
        return false;
    }
    if (notice)
        *notice = opened.notice;
    else if (!opened.notice.empty())
        Log::Warning(opened.notice);
    // The returned previous store is dropped here, which closes it; references obtained earlier
    // from `Current` then dangle.
    SetCurrent(std::move(opened.store));
    return true;
}

// The in-memory fallback is created on the first call with an empty slot and stays there, so later
// calls see what was written to it until `SetCurrent` replaces it.
PreferenceStore& PreferenceStore::Current() {
    auto& current = CurrentSlot();
    if (!current) current = OpenInMemory();
    return *current;
}

std::unique_ptr<PreferenceStore> PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
    return std::exchange(CurrentSlot(), std::move(store));
}

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
    // Statements first: a connection with live statements does not close.
    upsert_ = {};
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    sqlite3_close(db_);
}

// The upsert compiles only if the `preferences` table already exists. BEGIN IMMEDIATE takes the
// write lock at the start, so a competing writer makes the begin fail rather than a row halfway
// through.
bool PreferenceStore::Prepare(std::string& error) {
    upsert_ = SqliteStatement(db_,
                              "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db_, "COMMIT");
    rollback_ = SqliteStatement(db_, "ROLLBACK");
    if (!upsert_.valid() || !begin_.valid() || !commit_.valid() || !rollback_.valid()) {
        error = std::string("cannot prepare the store statements: ") + sqlite3_errmsg(db_);
        return false;
    }
    return LoadMirror(error);
}

// A row enters the mirror only if its kind name is known and the stored type fits it. An "int" row
// holding 2147483648 is skipped, since it is one past the 32-bit maximum; a "float" row may hold a
// whole number stored as an integer.
bool PreferenceStore::LoadMirror(std::string& error) {
    SqliteStatement all(db_, "SELECT key, kind, value FROM preferences");
    if (!all.valid()) {
        error = std::string("cannot read the store: ") + sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = all.Step()) == SQLITE_ROW) {
        std::string key(all.ColumnText(0));
        std::optional<PreferenceKind> kind = KindFromName(all.ColumnText(1));
        // The type is taken before the integer read, because SQLite leaves a column's reported
        // type undefined once a read has converted the value.
        int type = all.ColumnType(2);
        std::int64_t i = all.ColumnInt(2);
        if (kind == PreferenceKind::Int && type == SQLITE_INTEGER &&
            i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
            mirror_[key] = static_cast<std::int32_t>(i);
        } else if (kind == PreferenceKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            mirror_[key] = static_cast<float>(all.ColumnDouble(2));
        } else if (kind == PreferenceKind::String && type == SQLITE_TEXT) {
            mirror_[key] = std::string(all.ColumnText(2));
        } else {
            // Only an outside edit makes such a row; the key reads as absent until it is written again.
            Log::Warning("career store: ignoring key '" + key + "', its value does not match its kind");
        }
    }
    // The loop ends on an error as well as on the last row; without this check a partly read table
    // would pass for a complete one.
    if (rc != SQLITE_DONE) {
        error = std::string("cannot read the store: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

std::optional<PreferenceValue> PreferenceStore::Find(std::string_view key) const {
    if (read_listener_) read_listener_(key);
    auto it = mirror_.find(key);
    if (it == mirror_.end()) return std::nullopt;
    return it->second;
}

int PreferenceStore::GetInt(std::string_view key, int default_value) const {
    if (read_listener_) read_listener_(key);
    auto it = mirror_.find(key);
    if (it == mirror_.end()) return default_value;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : default_value;
}

float PreferenceStore::GetFloat(std::string_view key, float default_value) const {
    if (read_listener_) read_listener_(key);
    auto it = mirror_.find(key);
    if (it == mirror_.end()) return default_value;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : default_value;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
    if (read_listener_) read_listener_(key);
    auto it = mirror_.find(key);
    const auto* v = it == mirror_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(default_value);
}

// The mirror is unordered, so the sort is what gives callers a stable order.
std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(mirror_.size());
    for (const auto& [key, value] : mirror_) entries.push_back({key, value});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Set(key, static_cast<std::int32_t>(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

// The mirror takes the value even when the row fails. Inside a transaction the failure is also
// recorded, so the later commit is refused and the rollback undoes the mirror change.
bool PreferenceStore::Set(std::string_view key, const PreferenceValue& value) {
    // Outside a transaction the statement commits on its own: in the file when it returns.
    Journal(key);
    bool written = WriteRow(key, value);
    if (!written && in_transaction_) transaction_failed_ = true;
    if (!written) sqlite_error_ = SqliteError();
    if (!written) Fail("cannot write key '" + std::string(key) + "'");
    Remember(key, value);
    return written;
}

// The mirror changes only after the rows succeed, so a failure leaves it untouched. A key listed
// twice ends with its last value in both table and mirror.
bool PreferenceStore::SetMany(const std::vector<PreferenceEntry>& entries) {
    bool written = Transaction([&] {
        for (const auto& e : entries)
            if (!WriteRow(e.key, e.value)) return false;
        return true;
    });
    if (!written) {
        Fail("cannot write " + std::to_string(entries.size()) + " keys");
        return false;
    }
    for (const auto& e : entries) {
        Journal(e.key);
        Remember(e.key, e.value);
    }
    return true;
}

bool PreferenceStore::ReplaceAll(const std::vector<PreferenceEntry>& entries) {
    bool written = Transaction([&] {
        if (!Execute("DELETE FROM preferences")) return false;
        for (const auto& e : entries)
            if (!WriteRow(e.key, e.value)) return false;
        return true;
    });
    if (!written) {
        Fail("cannot replace the career");
        return false;
    }
    // Every existing key is journaled before the clear, while its old value can still be found.
    // With a=1 replaced by b=2, the journal gets a=1 and b=absent, so a rollback restores a and
    // erases b.
    if (in_transaction_)
        for (const auto& [key, value] : mirror_) Journal(key);
    mirror_.clear();
    for (const auto& e : entries) {
        Journal(e.key);
        Remember(e.key, e.value);
    }
    return true;
}

bool PreferenceStore::BeginTransaction() {
    if (in_transaction_) return false;
    int rc = Step(begin_);
    if (rc != SQLITE_DONE) {
        sqlite_error_ = SqliteError();
        Fail("cannot begin a transaction");
        return false;
    }
    in_transaction_ = true;
    transaction_failed_ = false;
    journal_.clear();
    return true;
}

// If a write failed earlier, COMMIT is not tried and `sqlite_error_` still holds that write's
// reason. `Fail` reports it, then the rollback restores both file and mirror.
bool PreferenceStore::CommitTransaction() {
    if (!in_transaction_) return false;
    if (!transaction_failed_) {
        int rc = Step(commit_);
        if (rc == SQLITE_DONE) {
            in_transaction_ = false;
            journal_.clear();
            return true;
        }
        sqlite_error_ = SqliteError();
    }
    Fail("cannot commit a transaction");
    RollbackTransaction();
    return false;
}

void PreferenceStore::RollbackTransaction() {
    if (!in_transaction_) return;
    // Stepped directly rather than through `Step`, so a simulated full disk cannot block the
    // rollback. The result is ignored: SQLite may already have rolled back by itself after an
    // error.
    rollback_.Step();
    rollback_.Reset();
    in_transaction_ = false;
    for (auto& [key, old] : journal_) {
        if (old) {
            Remember(key, *old);
        } else {
            mirror_.erase(key);
        }
    }
    journal_.clear();
}

// Must run before the mirror changes. Only the first write of a key counts: with a=1, setting 2
// and then 3 keeps 1 in the journal, the value from before the transaction.
void PreferenceStore::Journal(std::string_view key) {
    if (!in_transaction_) return;
    std::string k(key);
    if (journal_.contains(k)) return;
    journal_.emplace(std::move(k), Find(key));
}

// An in-memory or read-only store has nothing to fold in and reports success.
bool PreferenceStore::Checkpoint() {
    if (file_.empty() || read_only_) return true;
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

bool PreferenceStore::WriteRow(std::string_view key, const PreferenceValue& value) {
    upsert_.BindText(1, key);
    upsert_.BindText(2, KindName(KindOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert_.BindInt(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so `LoadMirror` narrows it back to the same value.
        upsert_.BindDouble(3, *f);
    } else {
        upsert_.BindText(3, std::get<std::string>(value));
    }
    return Step(upsert_) == SQLITE_DONE;
}

bool PreferenceStore::Execute(const char* sql) {
    if (read_only_ || FaultDue()) return false;
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Call it right after the failing operation, since SQLite's message describes its latest call.
// Read-only refusals and simulated faults never reach SQLite and need their own text; reading a
// fault clears its flag, so a later real error is not mislabelled.
std::string PreferenceStore::SqliteError() {
    if (read_only_) return "the career was opened read-only";
    if (std::exchange(faulted_, false)) return sqlite3_errstr(SQLITE_FULL);
    return sqlite3_errmsg(db_);
}

int PreferenceStore::Step(SqliteStatement& statement) {
    if (read_only_) return SQLITE_READONLY;
    if (FaultDue()) return SQLITE_FULL;
    int rc = statement.Step();
    // Resetting after each run lets the statement be bound and stepped again, and releases what it
    // held even after an error.
    statement.Reset();
    return rc;
}

// The count stops at 0, so the fault persists. With a count of 2, a one-entry `SetMany` passes the
// begin (2 to 1) and the row (1 to 0), then fails at the commit and rolls back.
bool PreferenceStore::FaultDue() {
    if (operations_before_fault_ < 0) return false;
    if (operations_before_fault_ == 0) return faulted_ = true;
    --operations_before_fault_;
    return false;
}

bool PreferenceStore::Transaction(const std::function<bool()>& body) {
    // Inside an open transaction the body joins it; a failure fails the whole of it.
    if (in_transaction_) {
        if (body()) return true;
        sqlite_error_ = SqliteError();
        // Rows written before the failure are still in the open transaction, so this flag is what
        // keeps `CommitTransaction` from committing half of the group.
        transaction_failed_ = true;
        return false;
    }
    int rc = Step(begin_);
    if (rc != SQLITE_DONE) {
        sqlite_error_ = SqliteError();
        return false;
    }
    if (body()) {
        rc = Step(commit_);
        if (rc == SQLITE_DONE) return true;
    }
    // Keep the reason: the rollback would replace the message.
    sqlite_error_ = SqliteError();
    rollback_.Step();
    rollback_.Reset();
    return false;
}

// Uses `sqlite_error_` as it stands, so callers must set it first.
void PreferenceStore::Fail(std::string_view what) {
    write_failed_ = true;
    last_error_ = std::string(what) + ": " + sqlite_error_;
    Log::Error("career store: " + last_error_);
}

// Looks up by view first, so overwriting an existing key builds no new key string; `emplace` alone
// would leave an existing value unchanged.
void PreferenceStore::Remember(std::string_view key, const PreferenceValue& value) {
    auto it = mirror_.find(key);
    if (it != mirror_.end()) {
        it->second = value;
    } else {
        mirror_.emplace(std::string(key), value);
    }
}

}  // namespace engine
