#include "platform/Routine.h"

#include "platform/RoutineTask.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.task = parent.promise().task;
    if (child.task) child.task->current = handle_;
    return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = h.promise().task) {
        t->wait = RoutineTask::Wait::GameTime;
        t->remaining = seconds;
    }
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = h.promise().task) {
        t->wait = RoutineTask::Wait::RealTime;
        t->remaining = seconds;
    }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineTask* t = h.promise().task) t->wait = RoutineTask::Wait::Frame;
}

}  // namespace engine
