#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

// The showroom behind the main menu: shows the car of the selected championship mode.
class GestionadorCocheMenu : public engine::Component {
public:
    engine::GameObject* coche_0 = nullptr;
    engine::GameObject* coche_1 = nullptr;
    engine::GameObject* coche_2 = nullptr;

    void Awake() override;
    // Shows exactly car `i`'s object; any other index than 0 or 1 shows car 2.
    void SetCambiarCoche(int i);
};
