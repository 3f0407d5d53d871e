#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace engine {

// Splits text with <color=#rrggbb> (or #rrggbbaa) ... </color> tags into coloured runs. Tags nest;
// anything that is not a well-formed tag stays as text.
class RichText {
public:
    struct Run {
        std::string text;
        Color color;
    };
    static std::vector<Run> Parse(std::string_view text, Color base);
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine
