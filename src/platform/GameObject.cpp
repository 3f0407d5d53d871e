/*
 * Keeps the object tree: parent and child links, the active state that follows from them, and the
 * components each object owns. Changes made here are reported to the engine, which runs the
 * component hooks, so SetActive, SetParent and Attach can all call into component code before they
 * return.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name_, int id)
    : name(std::move(name_)), engine_(engine), scene_(&scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component& c) {
    return c.destroyed_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component stored before Register, which reads the owner and may run
    // Awake at once.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    engine_.Register(raw);
}

void GameObject::SetActive(bool on) {
    if (active_self_ == on) return;
    active_self_ = on;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Works from the top down, as it relies on the parent's flag being current. An unchanged
    // result ends the walk: a child that is itself switched off stays inactive when its parent
    // comes on, and so does everything under it.
    bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    RefreshLive();
    engine_.ObjectActivationChanged(*this, now);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* new_parent, bool keep_world) {
    if (new_parent == parent_ || new_parent == this) return;
    for (GameObject* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values are read before the links change, since afterwards they would be computed
    // through the new parent.
    Vec3 world_pos = transform_.position();
    Quaternion world_rot = transform_.rotation();
    Vec3 world_scale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = new_parent;
    transform_.parent_ = parent_ ? &parent_->transform_ : nullptr;
    if (parent_) parent_->children_.push_back(this);
    if (keep_world) {
        transform_.SetPosition(world_pos);
        transform_.SetRotation(world_rot);
        // World scale 6 under a parent of scale 2 gives a local scale of 3. On an axis where the
        // parent's scale is 0, the world value is kept instead of dividing.
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.localScale = {div(world_scale.x, ps.x), div(world_scale.y, ps.y),
                                 div(world_scale.z, ps.z)};
    }
    RefreshActiveInHierarchy();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "Panel//Boton" equals "Panel/Boton", while an empty path
        // or "/" finds nothing. Of several children with the same name only the first is followed,
        // without going back to try the others.
        if (segment.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* ch : at->children_)
            if (ch->name == segment && !ch->destroy_pending_) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

}  // namespace engine
