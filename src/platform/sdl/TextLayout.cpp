#include "platform/sdl/TextLayout.h"

#include <cmath>

#include "platform/RichText.h"

namespace engine::sdl {
namespace {
bool IsLeft(Text::Align a) {
    return a == Text::Align::UpperLeft || a == Text::Align::MiddleLeft || a == Text::Align::LowerLeft;
}
bool IsRight(Text::Align a) {
    return a == Text::Align::UpperRight || a == Text::Align::MiddleRight || a == Text::Align::LowerRight;
}
bool IsUpper(Text::Align a) {
    return a == Text::Align::UpperLeft || a == Text::Align::UpperCenter || a == Text::Align::UpperRight;
}
bool IsLower(Text::Align a) {
    return a == Text::Align::LowerLeft || a == Text::Align::LowerCenter || a == Text::Align::LowerRight;
}
}  // namespace

std::vector<char32_t> TextLayout::DecodeUtf8(const std::string& s, std::vector<std::size_t>* offsets) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size() + 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= s.size()) {
                ok = false;
                break;
            }
            auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (offsets) offsets->push_back(i);
        if (!ok) {
            out.push_back(0xFFFD);  // a broken byte shows as a replacement mark, never a crash
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void TextLayout::Build(FontAtlas& atlas, const std::string& text, const Style& style, const Box& box) {
    quads_.clear();
    carets_.clear();
    widest_ = 0;
    int px = style.pixelSize < 1 ? 1 : style.pixelSize;
    FontAtlas::Metrics m = atlas.MetricsFor(px, style.bold);
    line_height_ = m.lineHeight;
    ascender_ = m.ascender;

    // Flatten the runs into characters that remember their colour and source byte.
    std::vector<Char> chars;
    if (style.richText) {
        std::size_t byte = 0;
        for (const auto& run : RichText::Parse(text, style.color)) {
            std::vector<std::size_t> offs;
            auto cps = DecodeUtf8(run.text, &offs);
            for (std::size_t i = 0; i < cps.size(); ++i) chars.push_back({cps[i], run.color, byte + offs[i]});
            byte += run.text.size();
        }
    } else {
        std::vector<std::size_t> offs;
        auto cps = DecodeUtf8(text, &offs);
        for (std::size_t i = 0; i < cps.size(); ++i) chars.push_back({cps[i], style.color, offs[i]});
    }

    // Break into lines: at "\n", and before a word that would pass the box width.
    std::vector<std::vector<Char>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::size_t word_start = 0;
    float word_start_x = 0;
    for (const Char& c : chars) {
        if (c.codepoint == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            word_start = 0;
            word_start_x = 0;
            continue;
        }
        float adv = atlas.Get(c.codepoint, px, style.bold).advance;
        auto& line = lines.back();
        if (c.codepoint == ' ') {
            word_start = line.size() + 1;
            word_start_x = widths.back() + adv;
        }
        if (style.wrap && c.codepoint != ' ' && widths.back() + adv > box.width && word_start > 0) {
            std::vector<Char> moved(line.begin() + static_cast<long>(word_start), line.end());
            line.resize(word_start > 0 ? word_start - 1 : 0);  // drop the space at the break
            float moved_width = widths.back() - word_start_x;
            widths.back() = word_start_x - atlas.Get(' ', px, style.bold).advance;
            lines.push_back(std::move(moved));
            widths.push_back(moved_width);
            word_start = 0;
            word_start_x = 0;
        }
        lines.back().push_back(c);
        widths.back() += adv;
    }

    lines_ = static_cast<int>(lines.size());
    float block = line_height_ * static_cast<float>(lines_ - 1) + (m.ascender - m.descender);
    float top;
    if (IsUpper(style.alignment))
        top = box.y + box.height;
    else if (IsLower(style.alignment))
        top = box.y + block;
    else
        top = box.y + box.height / 2 + block / 2;
    first_baseline_ = std::round(top - m.ascender);

    const float inv = 1.0f / static_cast<float>(FontAtlas::kSize);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        float w = widths[li];
        widest_ = std::max(widest_, w);
        float pen = IsLeft(style.alignment)    ? box.x
                    : IsRight(style.alignment) ? box.x + box.width - w
                                               : box.x + (box.width - w) / 2;
        pen = std::round(pen);
        float base = first_baseline_ - line_height_ * static_cast<float>(li);
        for (const Char& c : lines[li]) {
            if (li == 0) carets_.push_back({c.byte, pen});
            const FontAtlas::Glyph& g = atlas.Get(c.codepoint, px, style.bold);
            if (g.width > 0 && g.height > 0) {
                float x0 = pen + static_cast<float>(g.left), y1 = base + static_cast<float>(g.top);
                quads_.push_back({x0, y1 - static_cast<float>(g.height), x0 + static_cast<float>(g.width), y1,
                                  static_cast<float>(g.x) * inv, static_cast<float>(g.y + g.height) * inv,
                                  static_cast<float>(g.x + g.width) * inv, static_cast<float>(g.y) * inv,
                                  c.color});
            }
            pen += g.advance;
        }
        if (li == 0) carets_.push_back({text.size(), pen});
    }
}

float TextLayout::CaretX(std::size_t byte_offset) const {
    float x = carets_.empty() ? 0 : carets_.front().second;
    for (const auto& [byte, cx] : carets_) {
        if (byte > byte_offset) break;
        x = cx;
    }
    return x;
}

std::size_t TextLayout::OffsetAt(float x) const {
    std::size_t best = 0;
    float best_d = 1e30f;
    for (const auto& [byte, cx] : carets_)
        if (std::fabs(cx - x) < best_d) {
            best_d = std::fabs(cx - x);
            best = byte;
        }
    return best;
}

}  // namespace engine::sdl
