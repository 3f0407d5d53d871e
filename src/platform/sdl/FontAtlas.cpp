#include "platform/sdl/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine::sdl {

FontAtlas::~FontAtlas() {
    if (bold_) FT_Done_Face(bold_);
    if (regular_) FT_Done_Face(regular_);
    if (library_) FT_Done_FreeType(library_);
}

bool FontAtlas::Open(const std::string& regular_path, const std::string& bold_path, std::string& error) {
    if (FT_Init_FreeType(&library_)) return error = "FreeType did not start", false;
    if (regular_path.empty() || FT_New_Face(library_, regular_path.c_str(), 0, &regular_))
        return error = "cannot open the font '" + regular_path + "'", false;
    if (!bold_path.empty() && FT_New_Face(library_, bold_path.c_str(), 0, &bold_)) bold_ = nullptr;
    return true;
}

FontAtlas::Metrics FontAtlas::MetricsFor(int pixel_size, bool bold) {
    auto key = std::make_pair(pixel_size, bold);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    FT_Face f = Face(bold);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
    return metrics_[key] = {static_cast<float>(f->size->metrics.ascender) / 64.0f,
                            static_cast<float>(f->size->metrics.descender) / 64.0f,
                            static_cast<float>(f->size->metrics.height) / 64.0f};
}

const FontAtlas::Glyph& FontAtlas::Get(char32_t codepoint, int pixel_size, bool bold) {
    if (glyph_generation_ != page_.generation()) {  // the page was cleared: every glyph moved
        glyphs_.clear();
        glyph_generation_ = page_.generation();
    }
    Key key{codepoint, pixel_size, bold};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    FT_Face f = Face(bold);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
    Glyph g;
    if (FT_Load_Char(f, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        UiAtlas::Slot slot;
        if (w > 0 && h > 0) {
            if (!page_.Allocate(w, h, slot)) {
                glyphs_.clear();
                glyph_generation_ = page_.generation();
            }
            // White everywhere, coverage in alpha; the border too, so filtering adds no dark fringe.
            for (int row = -1; row <= h; ++row)
                for (int col = -1; col <= w; ++col) {
                    bool inside = row >= 0 && col >= 0 && row < h && col < w;
                    page_.Put(slot.x + col, slot.y + row, 255, 255, 255,
                              inside ? bm.buffer[row * bm.pitch + col] : 0);
                }
        }
        g = {slot.x,
             slot.y,
             w,
             h,
             f->glyph->bitmap_left,
             f->glyph->bitmap_top,
             static_cast<float>(f->glyph->advance.x) / 64.0f};
    }
    return glyphs_[key] = g;
}

}  // namespace engine::sdl
