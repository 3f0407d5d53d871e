#include "platform/sdl/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine::sdl {

FontAtlas::~FontAtlas() {
    if (texture_ && gl.DeleteTextures) gl.DeleteTextures(1, &texture_);
    if (bold_) FT_Done_Face(bold_);
    if (regular_) FT_Done_Face(regular_);
    if (library_) FT_Done_FreeType(library_);
}

bool FontAtlas::Open(const std::string& regular_path, const std::string& bold_path, std::string& error) {
    if (FT_Init_FreeType(&library_)) return error = "FreeType did not start", false;
    if (regular_path.empty() || FT_New_Face(library_, regular_path.c_str(), 0, &regular_))
        return error = "cannot open the font '" + regular_path + "'", false;
    if (!bold_path.empty() && FT_New_Face(library_, bold_path.c_str(), 0, &bold_)) bold_ = nullptr;
    pixels_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    return true;
}

void FontAtlas::Clear() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelf_x_ = shelf_y_ = 1;
    shelf_height_ = 0;
    dirty_ = true;
    ++generation_;
}

FontAtlas::Metrics FontAtlas::MetricsFor(int pixel_size, bool bold) {
    FT_Face f = Face(bold);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
    return {static_cast<float>(f->size->metrics.ascender) / 64.0f,
            static_cast<float>(f->size->metrics.descender) / 64.0f,
            static_cast<float>(f->size->metrics.height) / 64.0f};
}

const FontAtlas::Glyph& FontAtlas::Get(char32_t codepoint, int pixel_size, bool bold) {
    Key key{codepoint, pixel_size, bold};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    FT_Face f = Face(bold);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
    Glyph g;
    if (FT_Load_Char(f, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        if (shelf_x_ + w + 1 >= kSize) {
            shelf_x_ = 1;
            shelf_y_ += shelf_height_ + 1;
            shelf_height_ = 0;
        }
        if (shelf_y_ + h + 1 >= kSize) {
            Clear();
            return Get(codepoint, pixel_size, bold);
        }
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                pixels_[static_cast<std::size_t>(shelf_y_ + row) * kSize + static_cast<std::size_t>(shelf_x_ + col)] =
                    bm.buffer[row * bm.pitch + col];
        g = {shelf_x_, shelf_y_, w, h, f->glyph->bitmap_left, f->glyph->bitmap_top,
             static_cast<float>(f->glyph->advance.x) / 64.0f};
        shelf_x_ += w + 1;
        shelf_height_ = std::max(shelf_height_, h);
        dirty_ = true;
    }
    return glyphs_[key] = g;
}

GLuint FontAtlas::Texture() {
    if (!texture_) {
        gl.GenTextures(1, &texture_);
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (dirty_) {
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
        dirty_ = false;
    }
    return texture_;
}

}  // namespace engine::sdl
