#pragma once

namespace engine {
class GameObject;
}
class MenuAjustesCoche;

// The content of the car setup menu inside a panel of 1300x720: the four category tabs, the three
// sets of each category with their effects, the summary labels and the car picture. The race and
// car development both use it; each adds its own way to close the panel.
class ConstructorMenuAjustesCoche {
public:
    static void Construir(engine::GameObject* panel, MenuAjustesCoche& menu);
};
