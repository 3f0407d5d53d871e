/*
 * Ignores SIGXFSZ for the process, so an oversized write returns an error.
 */
#include "platform/FileSizeLimit.h"

#include <csignal>

namespace engine {

void FileSizeLimit::ReportInsteadOfDying() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
