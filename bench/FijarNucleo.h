#pragma once
#include <sched.h>

// On one core, as the targets are stated: the process stays on the core it started on, so moving to
// a cold core halfway does not count against the run.
inline void FijarNucleo() {
    int nucleo = sched_getcpu();
    if (nucleo < 0) return;
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    CPU_SET(nucleo, &conjunto);
    sched_setaffinity(0, sizeof conjunto, &conjunto);
}
