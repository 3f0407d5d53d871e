#pragma once
#include "platform/Component.h"

namespace engine {

// Marks the root of a 2D interface laid out in the 1920x1080 reference frame. Higher sortOrder draws on top.
class Canvas : public Component {
public:
    int sortOrder = 0;
    float referenceWidth = 1920;
    float referenceHeight = 1080;
};

}  // namespace engine
