#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// A menu scene whose content is still to come: the kit's frame with the scene's title and a
// button back to the main menu.
class EscenaProvisional {
public:
    // Builds the scene; returns its "GUIEscena" root for anything the scene adds.
    static engine::GameObject* Construir(engine::Engine& e, const std::string& titulo);
};
