#include "platform/PreferenceStoreOpener.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/SqliteStatement.h"
#include "platform/StoreBackup.h"

namespace engine {
namespace {
// "PDCK" (1346650955, also in kCreateSchema): marks a file as this game's store.
constexpr std::int64_t kApplicationId = 0x5044434B;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1346650955;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Message(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Runs a one-column query; returns its first row's value as text, or sets rc.
std::string QueryText(sqlite3* db, const char* sql, int& rc) {
    SqliteStatement q(db, sql);
    if (!q.valid()) {
        rc = sqlite3_errcode(db);
        return {};
    }
    rc = q.Step();
    std::string text = rc == SQLITE_ROW ? std::string(q.ColumnText(0)) : std::string();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    return text;
}

// Opening a file in WAL mode makes an empty log that closing without a checkpoint leaves behind.
void RemoveEmptyLog(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path log = file.string() + "-wal";
    if (std::filesystem::exists(log, ec) && std::filesystem::file_size(log, ec) == 0 && !ec) {
        std::filesystem::remove(log, ec);
        std::filesystem::remove(file.string() + "-shm", ec);
    }
}

// `file` as an SQLite URI that reads it without locks or journal files ("immutable"): the only way
// to read a WAL-mode file on read-only media. Safe while no log holds commits the file lacks.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : std::string{'%', hex[c >> 4], hex[c & 15]};
    }
    return uri + "?mode=ro&immutable=1";
}

bool LogHoldsCommits(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path log = file.string() + "-wal";
    return std::filesystem::exists(log, ec) && std::filesystem::file_size(log, ec) > 0 && !ec;
}

// Whether another process holds the career open: a writer in exclusive locking mode keeps SQLite's
// lock bytes of the file locked as long as it has it. Read without SQLite, whose locks read-only
// media cannot take.
bool HeldByAnotherProgram(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000;  // SQLite's pending, reserved and shared lock bytes
    probe.l_len = 512;
    bool held = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    close(fd);
    return held;
}

bool HasExpectedColumns(sqlite3* db) {
    SqliteStatement info(db, "SELECT group_concat(name, ',') FROM pragma_table_info('preferences')");
    return info.valid() && info.Step() == SQLITE_ROW && info.ColumnText(0) == "key,kind,value";
}
}  // namespace

PreferenceStore::OpenResult PreferenceStoreOpener::Open(const std::filesystem::path& file,
                                                        bool sync_each_write) {
    PreferenceStore::OpenResult result;
    Attempt attempt = RetryWithoutForeignLog(file, TryOpen(file), result.notice);
    if (attempt.verdict == Verdict::Damaged) {
        sqlite3_close(attempt.db);
        RemoveEmptyLog(file);
        std::filesystem::path moved = StoreBackup::MoveAside(file, "damaged", result.error);
        if (moved.empty()) return result;
        result.notice = "the career file " + file.string() + " was not a valid store (" + attempt.error +
                        "); it was moved to " + moved.string() + " and a new career starts";
        attempt = TryOpen(file);
    }
    if (attempt.verdict == Verdict::Error || attempt.verdict == Verdict::Damaged) {
        sqlite3_close(attempt.db);
        result.error = "cannot open the career file " + file.string() + ": " + attempt.error;
        return result;
    }
    std::string error;
    if (!Configure(attempt.db, sync_each_write, attempt.verdict == Verdict::Fresh, error)) {
        sqlite3_close(attempt.db);
        result.error = "cannot set up the career file " + file.string() + ": " + error;
        return result;
    }
    PreferenceStore::OpenResult finished = Finish(attempt.db, file);
    finished.notice = result.notice;
    return finished;
}

PreferenceStoreOpener::Attempt PreferenceStoreOpener::RetryWithoutForeignLog(
    const std::filesystem::path& file, Attempt attempt, std::string& notice) {
    std::filesystem::path log = file.string() + "-wal";
    std::error_code ec;
    if (attempt.verdict != Verdict::Damaged || !std::filesystem::exists(log, ec)) return attempt;
    sqlite3_close(attempt.db);  // without a checkpoint: the log's pages never reach the file
    std::filesystem::path aside = StoreBackup::TimestampedName(file, "foreign-log");
    std::filesystem::path aside_log = aside.string() + "-wal";
    std::filesystem::rename(log, aside_log, ec);
    if (ec) return TryOpen(file);
    std::filesystem::path shm = file.string() + "-shm";
    std::filesystem::remove(shm, ec);  // rebuilt from the log, and of no use without it
    Attempt alone = TryOpen(file);
    if (alone.verdict == Verdict::Valid) {
        notice = "a write-ahead log beside " + file.string() +
                 " did not belong to the career; it was moved to " + aside_log.string() +
                 " and the career opens as it was";
        return alone;
    }
    // The career itself is damaged: its log goes back with it, to be moved aside together.
    sqlite3_close(alone.db);
    std::filesystem::rename(aside_log, log, ec);
    return TryOpen(file);
}

PreferenceStore::OpenResult PreferenceStoreOpener::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    return Finish(db, {});
}

PreferenceStore::OpenResult PreferenceStoreOpener::OpenReadOnly(const std::filesystem::path& file) {
    // Neither way below takes a lock: a career being written is not read half-way.
    if (HeldByAnotherProgram(file)) {
        PreferenceStore::OpenResult busy;
        busy.error = "cannot read the career file " + file.string() + ": it is in use by another program";
        return busy;
    }
    if (LogHoldsCommits(file)) return ReadThroughCopy(file);
    Attempt a;
    int rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &a.db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(a.db, 1);
        a.verdict = Inspect(a.db, a.error);
    } else {
        a.error = Message(a.db, rc);
    }
    return ReadOnlyResult(a, file);
}

PreferenceStore::OpenResult PreferenceStoreOpener::ReadThroughCopy(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "paddock-read-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        PreferenceStore::OpenResult failed;
        failed.error = "cannot read the career file " + file.string() + ": no temporary folder for its log";
        return failed;
    }
    fs::path copy = fs::path(folder) / file.filename();
    fs::copy_file(file, copy, ec);
    if (!ec) fs::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
    Attempt a;
    if (ec)
        a.error = ec.message();
    else
        a = TryOpen(copy);
    PreferenceStore::OpenResult result = ReadOnlyResult(a, file);
    fs::remove_all(folder, ec);  // the mirror holds the career; the copy is of no further use
    return result;
}

PreferenceStore::OpenResult PreferenceStoreOpener::ReadOnlyResult(const Attempt& attempt,
                                                                  const std::filesystem::path& file) {
    PreferenceStore::OpenResult result;
    if (attempt.verdict == Verdict::Valid) {
        // Nothing is written, not even a checkpoint when it closes.
        result = Finish(attempt.db, file);
        if (result.store) {
            sqlite3_db_config(attempt.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            result.store->read_only_ = true;
        }
        return result;
    }
    sqlite3_close(attempt.db);
    if (attempt.verdict == Verdict::Fresh) {  // an empty file: an empty career
        result = OpenInMemory();
        result.store->read_only_ = true;
        return result;
    }
    result.error = attempt.verdict == Verdict::Damaged
                       ? "the career file " + file.string() + " is not a valid store (" + attempt.error + ")"
                       : "cannot read the career file " + file.string() + ": " + attempt.error;
    return result;
}

PreferenceStoreOpener::Attempt PreferenceStoreOpener::TryOpen(const std::filesystem::path& file) {
    Attempt a;
    int rc = sqlite3_open_v2(file.c_str(), &a.db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        a.error = Message(a.db, rc);
        a.verdict = IsDamage(rc) ? Verdict::Damaged : Verdict::Error;
        return a;
    }
    sqlite3_extended_result_codes(a.db, 1);
    // Closing after a failed inspection must not fold a log into the file; a sound store turns the
    // checkpoint on close back on in Finish.
    sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(a.db, 2000);
    // One process owns the career while it has it open: the mirror could not see another writer's
    // changes, and without shared locking every commit is cheaper. A second program is told the
    // file is in use.
    sqlite3_exec(a.db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (sqlite3_db_readonly(a.db, "main") == 1) {
        a.error = "the file is read-only";
        return a;
    }
    a.verdict = Inspect(a.db, a.error);
    return a;
}

PreferenceStoreOpener::Verdict PreferenceStoreOpener::Inspect(sqlite3* db, std::string& error) {
    int rc = SQLITE_OK;
    std::string id = QueryText(db, "PRAGMA application_id", rc);
    if (rc == SQLITE_OK) {
        std::string tables = QueryText(db, "SELECT count(*) FROM sqlite_schema", rc);
        if (rc == SQLITE_OK && id == "0" && tables == "0") return Verdict::Fresh;
        if (rc == SQLITE_OK && (id != std::to_string(kApplicationId) || !HasExpectedColumns(db))) {
            error = "it holds some other data";
            return Verdict::Damaged;
        }
    }
    if (rc == SQLITE_OK) {
        std::string check = QueryText(db, "PRAGMA quick_check", rc);
        if (rc == SQLITE_OK && check != "ok") {
            error = "integrity check: " + check;
            return Verdict::Damaged;
        }
    }
    if (rc == SQLITE_OK) return Verdict::Valid;
    error = sqlite3_errmsg(db);
    if ((rc & 0xff) == SQLITE_BUSY) error = "it is in use by another program (" + error + ")";
    return IsDamage(rc) ? Verdict::Damaged : Verdict::Error;
}

bool PreferenceStoreOpener::Configure(sqlite3* db, bool sync_each_write, bool fresh, std::string& error) {
    int rc = SQLITE_OK;
    // WAL: a commit is one append to the log file, written before the call returns; a killed process
    // loses nothing committed. NORMAL leaves the flush to disk to the system (only a power cut can
    // lose the latest commits, never corrupt the file); FULL flushes every commit.
    std::string mode = QueryText(db, "PRAGMA journal_mode = WAL", rc);
    if (rc != SQLITE_OK || mode != "wal") {
        error = rc != SQLITE_OK ? sqlite3_errmsg(db) : "the write-ahead journal is not available here";
        return false;
    }
    const char* sync = sync_each_write ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
    if (sqlite3_exec(db, sync, nullptr, nullptr, nullptr) != SQLITE_OK ||
        (fresh && sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK)) {
        error = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

PreferenceStore::OpenResult PreferenceStoreOpener::Finish(sqlite3* db, const std::filesystem::path& file) {
    PreferenceStore::OpenResult result;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
    if (!store->Prepare(result.error)) {
        result.error = "cannot open the career file " + file.string() + ": " + result.error;
        return result;
    }
    result.store = std::move(store);
    return result;
}

}  // namespace engine
