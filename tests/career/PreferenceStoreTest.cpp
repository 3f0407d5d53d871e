#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include <sqlite3.h>

#include "TemporaryDirectory.h"
#include "platform/DataDirectory.h"
#include "platform/PreferenceStore.h"
#include "platform/StoreTransaction.h"

using engine::PreferenceEntry;
using engine::PreferenceStore;

namespace {
std::unique_ptr<PreferenceStore> OpenAt(const std::filesystem::path& file) {
    auto opened = PreferenceStore::Open(file);
    EXPECT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.notice, "");
    return std::move(opened.store);
}

int CountFilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with(prefix)) ++n;
    return n;
}
}  // namespace

TEST(PreferenceStore, ReadsDefaultsAndEachKindBackAfterReopening) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    {
        auto store = OpenAt(file);
        EXPECT_EQ(store->GetInt("Money", 50000), 50000);
        EXPECT_EQ(store->GetInt("Money"), 0);
        EXPECT_EQ(store->GetFloat("TiempoParadaBoxes", 8.0f), 8.0f);
        EXPECT_EQ(store->GetFloat("TiempoParadaBoxes"), 0.0f);
        EXPECT_EQ(store->GetString("Nombre", "R. Castell"), "R. Castell");
        EXPECT_TRUE(store->SetInt("Money", -2147483647 - 1));
        EXPECT_TRUE(store->SetFloat("TiempoParadaBoxes", 4.8f));
        EXPECT_TRUE(store->SetString("Nombre", "Ñ. Pérez \"x\"\n"));
    }
    auto store = OpenAt(file);
    EXPECT_EQ(store->GetInt("Money", 50000), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("TiempoParadaBoxes", 8.0f), 4.8f);  // exact: floats round-trip
    EXPECT_EQ(store->GetString("Nombre", ""), "Ñ. Pérez \"x\"\n");
    EXPECT_EQ(store->size(), 3u);
}

TEST(PreferenceStore, AKeyOfAnotherKindReadsAsTheDefault) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetFloat("k", 2.5f);
    EXPECT_EQ(store->GetInt("k", 7), 7);
    EXPECT_EQ(store->GetString("k", "d"), "d");
    store->SetInt("k", 3);  // a write replaces the kind as well
    EXPECT_EQ(store->GetInt("k", 7), 3);
    EXPECT_EQ(store->GetFloat("k", 1.0f), 1.0f);
}

TEST(PreferenceStore, KeysAndValuesAreDataNotSql) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    const std::string key = "x'); DROP TABLE preferences; --";
    {
        auto store = OpenAt(file);
        store->SetString(key, "'; DELETE FROM preferences; --");
        store->SetInt("other", 1);
    }
    auto store = OpenAt(file);
    EXPECT_EQ(store->GetString(key, ""), "'; DELETE FROM preferences; --");
    EXPECT_EQ(store->GetInt("other"), 1);
}

TEST(PreferenceStore, ABatchIsAllOrNothing) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    auto store = OpenAt(file);
    store->SetInt("a", 1);
    // NaN cannot be stored, so the second entry fails and the first must not stay written.
    std::vector<PreferenceEntry> bad = {{"a", 2}, {"b", std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_FALSE(store->SetMany(bad));
    EXPECT_FALSE(store->ReplaceAll(bad));
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->Find("b"));
    store.reset();
    store = OpenAt(file);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->size(), 1u);

    EXPECT_TRUE(store->ReplaceAll({{"c", 3.5f}, {"d", std::string("x")}}));
    EXPECT_EQ((std::vector<PreferenceEntry>{{"c", 3.5f}, {"d", std::string("x")}}), store->Entries());
}

// Writes made while a transaction is open are read back at once but reach the file only together: a
// kill before the commit leaves none of them, the commit writes all, and a failed commit is remembered.
TEST(PreferenceStore, ABatchedGroupOfWritesReachesTheFileWhole) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    OpenAt(file)->SetInt("a", 1);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = PreferenceStore::Open(file);
        if (!opened.store) _exit(3);
        engine::StoreTransaction batch(*opened.store);
        opened.store->SetInt("a", 2);
        opened.store->SetMany({{"b", 2.5f}, {"c", std::string("x")}});
        if (opened.store->GetInt("a") != 2 || opened.store->GetString("c", "") != "x") _exit(5);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    auto store = OpenAt(file);
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{{"a", 1}}));

    {
        engine::StoreTransaction batch(*store);
        EXPECT_TRUE(store->SetInt("a", 2));
        EXPECT_TRUE(store->SetFloat("b", 2.5f));
        EXPECT_TRUE(store->SetInt("a", 3));  // the later write of a key wins
        engine::StoreTransaction inner(*store);
        EXPECT_FALSE(inner.open()) << "one transaction at a time";
        EXPECT_TRUE(store->SetString("c", "x"));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_FALSE(store->write_failed());
    store.reset();
    store = OpenAt(file);
    EXPECT_EQ(store->Entries(),
              (std::vector<PreferenceEntry>{{"a", 3}, {"b", 2.5f}, {"c", std::string("x")}}));

    {
        engine::StoreTransaction failing(*store);
        store->SetInt("a", 4);
        store->SetFloat("d", std::numeric_limits<float>::quiet_NaN());  // cannot be stored
        EXPECT_FALSE(failing.Commit());
    }  // the transaction ends before the store it refers to is reopened below
    EXPECT_TRUE(store->write_failed());
    EXPECT_NE(store->last_error().find("cannot commit"), std::string::npos) << store->last_error();
    EXPECT_TRUE(store->SetInt("e", 5)) << "after the transaction, writes are plain again";
    store.reset();
    store = OpenAt(file);
    EXPECT_EQ(store->GetInt("a"), 3);
    EXPECT_FALSE(store->Find("d"));
    EXPECT_EQ(store->GetInt("e"), 5);
}

// Single writes and batches inside an open transaction reach the file together or not at all; a
// rollback (or a failed write inside) gives the old values back to the running game too.
TEST(PreferenceStore, ATransactionGathersEveryWriteUntilItsCommit) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    auto store = OpenAt(file);
    store->SetInt("money", 100);
    {
        engine::StoreTransaction t(*store);
        store->SetInt("money", 200);
        store->SetMany({{"counter", 3}, {"wear", 9}});
        EXPECT_EQ(store->GetInt("money"), 200);  // reads see the change at once
    }                                            // no commit: rolled back
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_FALSE(store->Find("counter"));
    {
        engine::StoreTransaction t(*store);
        store->SetInt("money", 300);
        EXPECT_FALSE(store->SetMany({{"x", std::numeric_limits<float>::quiet_NaN()}}));
        EXPECT_FALSE(t.Commit());  // a failed write inside fails the whole transaction
    }
    EXPECT_EQ(store->GetInt("money"), 100);
    {
        engine::StoreTransaction t(*store);
        store->SetInt("money", 400);
        store->SetMany({{"counter", 4}});
        EXPECT_TRUE(t.Commit());
    }
    store.reset();
    store = OpenAt(file);
    EXPECT_EQ(store->GetInt("money"), 400);
    EXPECT_EQ(store->GetInt("counter"), 4);
}

// A key written twice inside a transaction goes back to the value it held before the transaction,
// not to the one between the two writes (a settlement writes some counters twice).
TEST(PreferenceStore, ARollbackRestoresTheValueFromBeforeTheTransaction) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("wins", 3);
    {
        engine::StoreTransaction t(*store);
        store->SetInt("wins", 4);
        store->SetInt("wins", 0);
        store->SetInt("fresh", 1);
        store->SetInt("fresh", 2);
    }
    EXPECT_EQ(store->GetInt("wins"), 3);
    EXPECT_FALSE(store->Find("fresh"));
}

// The one exchange helper: refused without a transaction (the change never runs), kept only when
// the change says so and the commit lands; a full disk at any file operation leaves nothing.
TEST(PreferenceStore, AnExchangeInOneTransactionIsWholeOrNothing) {
    TemporaryDirectory dir;
    auto store = OpenAt(dir.path() / "career.db");
    store->SetInt("money", 100);
    auto buy = [&] {
        store->SetInt("money", store->GetInt("money") - 40);
        store->SetInt("level", store->GetInt("level") + 1);
        return true;
    };
    // Begin, two rows and the commit: four file operations, and a fault at each of them.
    for (int k = 0; k < 4; ++k) {
        store->FailFileOperationsAfter(k);
        EXPECT_FALSE(engine::RunInTransaction(*store, buy)) << "fault after " << k;
        store->FailFileOperationsAfter(-1);
        EXPECT_EQ(store->GetInt("money"), 100) << "fault after " << k;
        EXPECT_FALSE(store->Find("level")) << "fault after " << k;
        EXPECT_NE(store->last_error().find("full"), std::string::npos) << store->last_error();
    }
    bool ran = false;
    {
        engine::StoreTransaction outer(*store);  // a second transaction cannot open inside it
        EXPECT_FALSE(engine::RunInTransaction(*store, [&] { return ran = true; }));
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(engine::RunInTransaction(*store, [&] { return buy() && false; }));
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_TRUE(engine::RunInTransaction(*store, buy));
    store.reset();
    store = OpenAt(dir.path() / "career.db");
    EXPECT_EQ(store->GetInt("money"), 60);
    EXPECT_EQ(store->GetInt("level"), 1);
}

// The child writes and then kills itself without any clean-up; every write must be in the file.
TEST(PreferenceStore, WritesSurviveKillMinusNine) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = PreferenceStore::Open(file);
        if (!opened.store) _exit(3);
        for (int i = 0; i < 200; ++i) opened.store->SetInt("k" + std::to_string(i), i * 7);
        opened.store->SetMany({{"batch0", 1.25f}, {"batch1", std::string("done")}});
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    auto store = OpenAt(file);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store->GetInt("k" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(store->GetFloat("batch0"), 1.25f);
    EXPECT_EQ(store->GetString("batch1", ""), "done");
}

TEST(PreferenceStore, ADamagedOrForeignFileIsMovedAsideAndANewCareerStarts) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::filesystem::path& f) {
             std::ofstream(f) << std::string(5000, '\x5a') << "not a store";
         }},
        {"another program's database",
         [](const std::filesystem::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE other (x); INSERT INTO other VALUES (1);", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
        {"a store with a damaged page",
         [](const std::filesystem::path& f) {
             {
                 auto store = PreferenceStore::Open(f);
                 std::vector<PreferenceEntry> many;
                 many.reserve(2000);
                 for (int i = 0; i < 2000; ++i)
                     many.push_back({"key" + std::to_string(i), std::string(40, 'v')});
                 store.store->SetMany(many);
             }  // closing folds the log into the file
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(4096 * 3 + 100);
             io << std::string(3000, '\xff');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        auto file = dir.path() / "career.db";
        c.make(file);
        auto size_before = std::filesystem::file_size(file);
        auto opened = PreferenceStore::Open(file);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_NE(opened.notice.find("moved to"), std::string::npos) << opened.notice;
        EXPECT_EQ(opened.store->size(), 0u);
        EXPECT_EQ(opened.store->GetInt("Money", 50000), 50000);
        EXPECT_TRUE(opened.store->SetInt("Money", 1));
        // The old file is kept, untouched, under a timestamped name.
        ASSERT_EQ(CountFilesStartingWith(dir.path(), "career-damaged-"), 1);
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            if (e.path().filename().string().starts_with("career-damaged-") &&
                e.path().extension() == ".db") {
                EXPECT_EQ(std::filesystem::file_size(e.path()), size_before);
            }
        }
    }
}

TEST(PreferenceStore, AnUnusableDirectoryIsAClearErrorNotACrash) {
    TemporaryDirectory dir;
    auto plain_file = dir.path() / "plain";
    std::ofstream(plain_file) << "x";
    std::string error;
    EXPECT_FALSE(engine::DataDirectory::Prepare(plain_file / "paddock", error));
    EXPECT_NE(error.find((plain_file / "paddock").string()), std::string::npos) << error;
    EXPECT_FALSE(engine::DataDirectory::Prepare(plain_file, error));
    EXPECT_NE(error.find("not a directory"), std::string::npos) << error;

    auto opened = PreferenceStore::Open(plain_file / "career.db");
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("cannot open"), std::string::npos) << opened.error;

    // A directory that exists but takes no files, even for root.
    EXPECT_FALSE(engine::DataDirectory::Prepare("/proc", error));
    EXPECT_NE(error.find("not writable"), std::string::npos) << error;
}

// Root ignores permission bits, so the check runs in a child process that gives root up first.
TEST(PreferenceStore, APermissionLockedDirectoryIsRefused) {
    TemporaryDirectory dir;
    auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);  // the child may pass through
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
        }
        std::string error;
        bool refused =
            !engine::DataDirectory::Prepare(locked, error) && error.find("not writable") != std::string::npos;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not drop to the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a directory without write permission was accepted";
    chmod(locked.c_str(), 0700);
}

TEST(PreferenceStore, OpeningInTheDataDirectoryCreatesItAndMakesTheStoreCurrent) {
    TemporaryDirectory dir;
    auto data = dir.path() / "a" / "b";
    std::string error;
    ASSERT_TRUE(PreferenceStore::OpenCurrentInDataDirectory(data.string(), error)) << error;
    PreferenceStore::Current().SetInt("Money", 12);
    EXPECT_EQ(PreferenceStore::Current().file(), data / "career.db");
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_EQ(PreferenceStore::Current().GetInt("Money", 50000), 50000);  // back to a blank in-memory store
    auto store = OpenAt(data / "career.db");
    EXPECT_EQ(store->GetInt("Money"), 12);
}

TEST(PreferenceStore, ASecondOpenerIsToldTheCareerIsInUse) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    auto first = OpenAt(file);
    first->SetInt("Money", 5);
    auto second = PreferenceStore::Open(file);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("in use"), std::string::npos) << second.error;
    EXPECT_EQ(second.notice, "") << "a busy file is never moved aside";
    first.reset();
    EXPECT_EQ(OpenAt(file)->GetInt("Money"), 5);
}

// A write-ahead log left beside a sound career by another database is not the career's damage: the
// career opens with its values, the stray log is kept aside, and nothing is lost.
TEST(PreferenceStore, AStrayLogOfAnotherDatabaseIsMovedAsideNotTheCareer) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    OpenAt(file)->SetInt("money", 4242);
    auto other = dir.path() / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100)"
                           " INSERT INTO t SELECT i FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::filesystem::copy_file(other.string() + "-wal", file.string() + "-wal");
    sqlite3_close(db);

    auto opened = PreferenceStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->GetInt("money"), 4242);
    EXPECT_NE(opened.notice.find("did not belong to the career"), std::string::npos) << opened.notice;
    int logs_aside = 0, careers_aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        std::string name = e.path().filename().string();
        logs_aside += name.find("foreign-log") != std::string::npos;
        careers_aside += name.find("damaged") != std::string::npos;
    }
    EXPECT_EQ(logs_aside, 1);
    EXPECT_EQ(careers_aside, 0);
}

namespace {
// Every file of a folder with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}
}  // namespace

// A read-only open sees the commits still in the write-ahead log (a game running, or killed), makes
// no file beside the store and changes none; every write through it fails.
TEST(PreferenceStore, AReadOnlyOpenReadsEveryCommitAndWritesNothing) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    auto writer = OpenAt(file);
    ASSERT_TRUE(writer->SetInt("Money", 10));
    ASSERT_TRUE(writer->Checkpoint());
    for (int with_log = 0; with_log < 2; ++with_log) {
        if (with_log) {
            ASSERT_TRUE(writer->SetInt("Pilot", 4));  // in the log only
        }
        auto before = FilesIn(dir.path());
        ASSERT_EQ(before.count("career.db-wal") && !before["career.db-wal"].empty(), with_log == 1);
        auto opened = PreferenceStore::OpenReadOnly(file);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_TRUE(opened.store->read_only());
        EXPECT_EQ(opened.store->GetInt("Money"), 10) << with_log;
        EXPECT_EQ(opened.store->GetInt("Pilot"), with_log ? 4 : 0);
        EXPECT_FALSE(opened.store->SetInt("Money", 99));
        EXPECT_FALSE(opened.store->SetMany({{"Money", 1}}));
        EXPECT_TRUE(opened.store->write_failed());
        EXPECT_NE(opened.store->last_error().find("read-only"), std::string::npos)
            << opened.store->last_error();
        opened.store.reset();
        EXPECT_EQ(FilesIn(dir.path()), before) << with_log;
    }
    EXPECT_EQ(writer->GetInt("Money"), 10);
}

TEST(PreferenceStore, AReadOnlyOpenReportsADamagedFileAndMovesNothing) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    auto opened = PreferenceStore::OpenReadOnly(file);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("is not a valid store"), std::string::npos) << opened.error;
    EXPECT_EQ(FilesIn(dir.path()),
              (std::map<std::string, std::string>{{"career.db", std::string(4096, 'x')}}));

    std::ofstream(file, std::ios::binary | std::ios::trunc).flush();  // an empty file: an empty career
    opened = PreferenceStore::OpenReadOnly(file);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->size(), 0u);
    EXPECT_EQ(FilesIn(dir.path()), (std::map<std::string, std::string>{{"career.db", ""}}));
}

// While another program has the career (the game), a read-only open says it is in use instead of
// reading it half-written; once that program is killed, it reads every commit the program made.
TEST(PreferenceStore, AReadOnlyOpenWaitsForTheProgramThatHasTheCareer) {
    TemporaryDirectory dir;
    auto file = dir.path() / "career.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = PreferenceStore::Open(file);
        if (!opened.store || !opened.store->SetInt("Money", 321)) _exit(3);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(4);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    auto busy = PreferenceStore::OpenReadOnly(file);
    EXPECT_FALSE(busy.store);
    EXPECT_NE(busy.error.find("in use by another program"), std::string::npos) << busy.error;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    auto after = PreferenceStore::OpenReadOnly(file);
    ASSERT_TRUE(after.store) << after.error;
    EXPECT_EQ(after.store->GetInt("Money"), 321);
}
