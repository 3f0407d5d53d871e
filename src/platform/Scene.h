#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The objects of one loaded scene, in creation order, and its components in the order they were added.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    std::size_t componentCount() const { return components_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // null where destroyed, compacted at end of frame
    // Components that may have a per-frame or end-of-frame step, refreshed once a frame.
    std::vector<Component*> updaters_;
    std::vector<Component*> late_updaters_;
    bool step_lists_dirty_ = true;
};

}  // namespace engine
