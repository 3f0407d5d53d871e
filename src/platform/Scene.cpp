#include "platform/Scene.h"

#include "platform/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent()) out.push_back(o.get());
    return out;
}

}  // namespace engine
