#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {

// A directional light; it shines along its object's forward axis, so its angle is the transform's
// rotation. The renderer uses the first active one.
class Light : public Component {
public:
    Color color = Color::FromRgb(255, 244, 214);
    float intensity = 1.0f;
    bool shadows = false;

    Vec3 direction() const;
    // The first active and enabled light of the running engine, or null.
    static Light* Main();
};

}  // namespace engine
