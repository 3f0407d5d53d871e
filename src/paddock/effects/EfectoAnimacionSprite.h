#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

// Steps its image through a list of pictures, one every `retardo_animacion` seconds of game time.
class EfectoAnimacionSprite : public engine::Component {
public:
    std::vector<std::string> array_texturas;
    float retardo_animacion = 0.1f;
    float tiempo = 0.0f;
    int contador = 0;

    void Update() override;
};
