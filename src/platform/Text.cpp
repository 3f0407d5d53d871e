#include "platform/Text.h"

#include "platform/RichText.h"

namespace engine {

std::string Text::plainText() const {
    if (!richText) return text;
    std::string out;
    for (const auto& run : RichText::Parse(text, color)) out += run.text;
    return out;
}

}  // namespace engine
