#pragma once

namespace engine {
class GameObject;
}

// Builds the race scene's interface, sounds and cameras and wires them to the race components.
// Call it from the race scene builder after the "GameLogic" object and its race components exist
// (it adds GUICarrera, MensajesCarrera and ControlCamara there, and fills the editor links of the
// race components that point at interface objects). Everything it creates is laid out in the
// 1920x1080 reference frame.
class ConstructorGUICarrera {
public:
    // Returns the root of the race canvas ("CanvasCarrera").
    static engine::GameObject* Construir(engine::GameObject& game_logic);
};
