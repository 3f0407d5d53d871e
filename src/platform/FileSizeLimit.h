#pragma once

namespace engine {

// Under a file size limit (ulimit -f) the system kills a process whose write goes past it, with
// nothing printed. Every program ignores that signal instead: the write then fails (EFBIG) as on a
// full disk, and the program reports the failed write and exits with its failure status.
class FileSizeLimit {
public:
    static void ReportInsteadOfDying();
};

}  // namespace engine
