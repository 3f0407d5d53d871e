#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::sdl {

// The GL driver and fontconfig keep a few allocations until the process ends (some inside driver
// modules that are unloaded by then, so no suppression file can name them). Sanitizer builds stop
// counting leaks while this guard lives around those calls; other builds compile it away.
class LeakCheckPause {
public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#else
    LeakCheckPause() {}  // user-provided, so a guard is never an 'unused variable'
    ~LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace engine::sdl
