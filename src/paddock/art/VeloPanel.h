#pragma once
#include "platform/Component.h"

namespace engine {
class Image;
}

// A screen dim that darkens the race only while its panel is open. The race data layer shown with
// the tyre choice stays up for the rest of the race once shown, so its dim must follow the menu and
// not its own object.
class VeloPanel : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    float opacidad = 0.47f;

    void LateUpdate() override;
};
