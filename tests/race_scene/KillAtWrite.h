#pragma once
#include <signal.h>

#include <sqlite3.h>

#include <array>

// SQLite gives the database and its log different method tables; each gets a watched copy.
struct WatchedMethods {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods watched{};
};

// The default file system of SQLite with one change: once armed, the n-th write to any file kills
// the process before it reaches the disk. Lets a test stop a save at every point that touches it.
class KillAtWrite {
public:
    static void InstallAsDefault() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "kill-at-write";
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    static void Arm(int n) { writes_left_ = n; }

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
        int rc = base_->xOpen(base_, name, file, flags, out_flags);
        if (rc != SQLITE_OK || !file->pMethods) return rc;
        for (WatchedMethods& m : methods_) {
            if (!m.real) {
                m.real = file->pMethods;
                m.watched = *m.real;
                m.watched.xWrite = Write;
            }
            if (m.real == file->pMethods) {
                file->pMethods = &m.watched;
                break;
            }
        }
        return rc;
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (writes_left_ > 0 && --writes_left_ == 0) raise(SIGKILL);
        for (const WatchedMethods& m : methods_)
            if (file->pMethods == &m.watched) return m.real->xWrite(file, data, amount, offset);
        return SQLITE_IOERR_WRITE;
    }

    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::array<WatchedMethods, 4> methods_{};
    static inline int writes_left_ = 0;
};
