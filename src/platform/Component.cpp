#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::MarkNoStep(bool& flag) {
    flag = true;
    owner_->scene().step_lists_dirty_ = true;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    RefreshReady();
    Engine& e = owner_->engine();
    if (on) {
        if (owner_->activeInHierarchy()) e.Activate(*this);
    } else {
        e.DeliverDisable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroyed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Log::Warning("routine not started: object '" + owner_->name + "' is inactive");
        return {};
    }
    Engine& e = owner_->engine();
    return e.routines().Start(std::move(routine), owner_, this, e.clock().frameCount());
}

void Component::StopAllRoutines() {
    owner_->engine().routines().StopAllStartedBy(this);
}

}  // namespace engine
