#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"
#include "platform/RoutineTask.h"

namespace engine {

// Runs the started routines once per frame, after the per-frame step of the components.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, GameObject* owner, Component* starter, std::uint64_t frame);
    void Stop(RoutineHandle handle);
    void StopAllOf(const GameObject* owner);
    void StopAllStartedBy(const Component* starter);
    void StopAll();

    // Resumes every routine whose wait is over.
    void Tick(double dt, double unscaled_dt, std::uint64_t frame);
    std::size_t count() const { return tasks_.size(); }

private:
    void Resume(RoutineTask& task);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t next_id_ = 1;
    std::uint64_t frame_ = 0;
    int busy_ = 0;  // inside a resume: sweeping now would free a running frame
};

}  // namespace engine
