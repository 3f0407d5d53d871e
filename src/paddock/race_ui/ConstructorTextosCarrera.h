#pragma once

namespace engine {
class GameObject;
}

// Puts the text binders of the race screens on the race canvas and points them at their labels,
// so the fixed labels follow the current language. Part of ConstructorGUICarrera; runs after the
// labels exist.
class ConstructorTextosCarrera {
public:
    static void Construir(engine::GameObject& raiz);
};
