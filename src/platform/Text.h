#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// A text label. `text` may hold "\n" line breaks and <color=#rrggbb>..</color> tags.
class Text : public Component {
public:
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    Color color = Color::White();
    int fontSize = 32;
    bool bold = false;
    bool richText = true;
    Align alignment = Align::MiddleCenter;
    // One line that never wraps: drawn smaller when it is wider than its box.
    bool shrinkToFit = false;

    // The text without rich-text tags.
    std::string plainText() const;
};

}  // namespace engine
