#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Text.h"
#include "platform/sdl/FontAtlas.h"

namespace engine::sdl {

// Lays a label out in screen pixels (origin bottom left): rich-text colour runs, "\n" breaks, word
// wrapping to the box width and the nine alignments.
class TextLayout {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Style {
        int pixelSize = 32;
        bool bold = false;
        bool richText = true;
        bool wrap = true;
        Text::Align alignment = Text::Align::MiddleCenter;
        Color color = Color::White();
    };
    struct Quad {
        float x0, y0, x1, y1;  // screen pixels
        float u0, v0, u1, v1;  // atlas
        Color color;
    };

    void Build(FontAtlas& atlas, const std::string& text, const Style& style, const Box& box);
    const std::vector<Quad>& quads() const { return quads_; }
    // Pen x of each byte offset of the source text on the first line (for carets in one-line
    // fields); offsets inside a character share its left edge.
    float CaretX(std::size_t byte_offset) const;
    // The byte offset whose caret position is nearest to x.
    std::size_t OffsetAt(float x) const;
    float lineHeight() const { return line_height_; }
    float baseline() const { return first_baseline_; }
    float ascender() const { return ascender_; }
    float width() const { return widest_; }
    int lineCount() const { return lines_; }

    static std::vector<char32_t> DecodeUtf8(const std::string& s,
                                            std::vector<std::size_t>* offsets = nullptr);

private:
    struct Char {
        char32_t codepoint;
        Color color;
        std::size_t byte;
    };
    std::vector<Quad> quads_;
    std::vector<std::pair<std::size_t, float>> carets_;
    float line_height_ = 0, first_baseline_ = 0, ascender_ = 0, widest_ = 0;
    int lines_ = 0;
};

}  // namespace engine::sdl
