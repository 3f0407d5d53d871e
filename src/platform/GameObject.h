#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

// A scene object: name, tag, layer, active flag, transform, ordered children and components.
// Objects are created and destroyed through the Engine; destruction happens at the end of the frame.
class GameObject {
public:
    GameObject(Engine& engine, Scene& scene, std::string name, int id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    int instanceId() const { return id_; }
    Engine& engine() const { return engine_; }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool on);
    bool destroyed() const { return destroy_pending_; }

    GameObject* parent() const { return parent_; }
    // Re-parents the object; with `keep_world` the world position and rotation stay the same.
    void SetParent(GameObject* new_parent, bool keep_world = false);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int i) const { return children_.at(static_cast<std::size_t>(i)); }
    // Child by path relative to this object ("Coche/CarroceriaIA/Casco"), active or not.
    GameObject* Find(std::string_view path) const;
    // Full path from the root of the hierarchy ("Canvas/Panel/Boton").
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones too when asked.
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (include_inactive || active_in_hierarchy_)
            if (T* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, include_inactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
        if (include_inactive || active_in_hierarchy_)
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* ch : children_) ch->CollectInChildren<T>(out, include_inactive);
    }
    static bool IsGone(const Component& c);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();

    Engine& engine_;
    Scene* scene_;
    int id_;
    Transform transform_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_pending_ = false;
    // Active in the hierarchy and not waiting to be destroyed, in one flag for the frame loop.
    bool live_ = true;
    void RefreshLive() { live_ = active_in_hierarchy_ && !destroy_pending_; }
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
