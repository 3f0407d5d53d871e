#include "platform/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject* owner, Component* starter,
                                      std::uint64_t frame) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = next_id_++;
    task->owner = owner;
    task->starter = starter;
    task->root = h;
    task->current = h;
    h.promise().task = task.get();
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    frame_ = frame;
    raw->wait_frame = frame;
    // Like any routine start, run up to the first wait now.
    RoutineHandle handle{raw->id};
    ++busy_;
    Resume(*raw);
    --busy_;
    if (busy_ == 0) Sweep();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.done || task.cancelled) return;
    task.wait = RoutineTask::Wait::None;
    task.wait_frame = frame_;
    task.current.resume();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id) t->cancelled = true;
    if (busy_ == 0) Sweep();
}

void RoutineScheduler::StopAllOf(const GameObject* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->cancelled = true;
    if (busy_ == 0) Sweep();
}

void RoutineScheduler::StopAllStartedBy(const Component* starter) {
    for (auto& t : tasks_)
        if (t->starter == starter) t->cancelled = true;
    if (busy_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& t : tasks_) t->cancelled = true;
    if (busy_ == 0) Sweep();
}

void RoutineScheduler::Tick(double dt, double unscaled_dt, std::uint64_t frame) {
    frame_ = frame;
    ++busy_;
    // Index loop: routines may start others while they run.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.done || t.cancelled || t.wait_frame == frame) continue;
        bool ready = false;
        switch (t.wait) {
            case RoutineTask::Wait::None:
            case RoutineTask::Wait::Frame:
                ready = true;
                break;
            case RoutineTask::Wait::GameTime:
                t.remaining -= dt;
                ready = t.remaining <= 0;
                break;
            case RoutineTask::Wait::RealTime:
                t.remaining -= unscaled_dt;
                ready = t.remaining <= 0;
                break;
        }
        if (ready) Resume(t);
    }
    --busy_;
    if (busy_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    auto finished = [](const std::unique_ptr<RoutineTask>& t) { return t->done || t->cancelled; };
    for (auto& t : tasks_)
        if (finished(t) && t->root) {
            t->root.destroy();
            t->root = {};
        }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), finished), tasks_.end());
}

}  // namespace engine
