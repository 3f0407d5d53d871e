#pragma once
#include <string>

#include "platform/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Base of everything attached to a scene object. The engine calls the hooks in a fixed order:
// every Awake of a newly loaded scene before any Start; a component added while the scene runs
// gets its Awake at once and its Start before its first Update.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    // The base versions mark the component as having no such step, so the frame loop stops calling it.
    virtual void Update() { MarkNoStep(no_update_); }
    virtual void LateUpdate() { MarkNoStep(no_late_update_); }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A contact volume of this object started overlapping `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a timed routine owned by this component's object; it runs until its first wait now.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    void MarkNoStep(bool& flag);

    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_notified_ = false;  // OnEnable delivered and no OnDisable since
    bool destroyed_ = false;
    bool no_update_ = false;
    bool no_late_update_ = false;
    // Started, enabled and not destroyed, in one flag for the frame loop; kept by RefreshReady.
    bool ready_ = false;
    void RefreshReady() { ready_ = started_ && enabled_ && !destroyed_; }
};

}  // namespace engine

// GameObject completes Component::GetComponent.
#include "platform/GameObject.h"
