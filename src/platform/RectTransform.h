#pragma once
#include "platform/Component.h"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

// A rectangle in the parent's rectangle, in units of the 1920x1080 reference canvas (y grows upward).
// Anchors are fractions of the parent (0,0 bottom left .. 1,1 top right); the pivot is a fraction
// of this rectangle.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size
        bool Contains(float px, float py) const {
            return px >= x && px <= x + width && py >= y && py <= y + height;
        }
    };

    // The rectangle on a canvas of the given size, through every RectTransform above this one.
    Rect WorldRect(float canvas_width = 1920, float canvas_height = 1080) const;

    // Shorthand for placing a fixed-size box anchored at one point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_ = {0.5f, 0.5f});
    // Stretches over the whole parent with the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
};

}  // namespace engine
