/*
 * Decides whether an export may go to a given path and writes it there in one step. Problem is the
 * check and Write does the work without repeating it, so a caller has to ask Problem first.
 */
#include "ExportTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace {
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Compares resolved paths, which also works for files that don't exist yet, such as a journal
    // not created so far. The equivalence test below catches two names for one existing file, such
    // as hard links.
    if (fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec) && !ec) return true;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}
}  // namespace

std::string ExportTarget::Problem(const fs::path& target, const fs::path& store_file) {
    if (target.empty()) return "the export file name is empty";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path part = store_file;
        part += suffix;
        if (SameFile(target, part))
            return "cannot export onto the career store itself (" + part.string() + ")";
    }
    std::error_code ec;
    if (fs::is_directory(target, ec)) return target.string() + " is a directory";
    // A bare file name has no parent path, so the current folder stands in for it.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!fs::is_directory(folder, ec))
        return "cannot write " + target.string() + ": no folder " + folder.string();
    return {};
}

bool ExportTarget::Write(const fs::path& target, const std::string& text, std::string& error) {
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // The temporary file sits in the target's own folder because rename can't cross file systems.
    std::string temporary = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        // write may take only part of the data, so the loop continues from `done`; an interrupted
        // call is repeated.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; an export is an ordinary file.
    ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // close stands on the left so that the descriptor is released even after an earlier failure.
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    error = "cannot write " + target.string() + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return false;
}
