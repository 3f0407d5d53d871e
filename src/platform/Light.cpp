#include "platform/Light.h"

#include "platform/Engine.h"

namespace engine {

Vec3 Light::direction() const {
    return transform().forward();
}

Light* Light::Main() {
    if (!Engine::Exists()) return nullptr;
    for (GameObject* o : Engine::Get().AllObjects())
        if (o->activeInHierarchy() && !o->destroyed())
            if (Light* l = o->GetComponent<Light>(); l && l->enabled()) return l;
    return nullptr;
}

}  // namespace engine
