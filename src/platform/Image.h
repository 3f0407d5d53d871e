#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// A picture by resource path, tinted by `color`; opacity is color.a. `fillAmount` < 1 draws a
// radial fill (progress rings).
class Image : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    float fillAmount = 1.0f;
    bool raycastTarget = true;

    float opacity() const { return color.a; }
    void SetOpacity(float a) { color.a = a; }
};

}  // namespace engine
