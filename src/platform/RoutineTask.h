#pragma once
#include <coroutine>
#include <cstdint>

#include "platform/Routine.h"

namespace engine {

class GameObject;
class Component;

// The scheduler's record of one started routine: its outermost coroutine, the innermost one that
// is waiting, and what it waits for.
struct RoutineTask {
    enum class Wait { None, Frame, GameTime, RealTime };

    std::uint64_t id = 0;
    GameObject* owner = nullptr;
    Component* starter = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    Wait wait = Wait::None;
    double remaining = 0;
    std::uint64_t wait_frame = 0;  // the frame in which the wait began
    bool done = false;
    bool cancelled = false;
};

}  // namespace engine
