#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/GlApi.h"
#include "platform/sdl/UiAtlas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine::sdl {

// Glyphs rendered by FreeType on demand into the interface page (white, coverage as alpha), for
// every size and both weights. When the page fills up it is cleared and refilled with what is drawn next.
class FontAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas
        int left = 0, top = 0;                    // bearing from the pen position (top above baseline)
        float advance = 0;
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;
    };

    static constexpr int kSize = UiAtlas::kSize;

    explicit FontAtlas(UiAtlas& page) : page_(page) {}
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Opens the two faces (bold may be empty: the regular face stands in). Returns false with a message.
    bool Open(const std::string& regular_path, const std::string& bold_path, std::string& error);
    const Glyph& Get(char32_t codepoint, int pixel_size, bool bold);
    Metrics MetricsFor(int pixel_size, bool bold);
    // Sends new glyphs to the texture; call before drawing.
    GLuint Texture() { return page_.Texture(); }
    // Grows on each clear, so a caller holding glyphs can tell they moved.
    int generation() const { return page_.generation(); }

private:
    using Key = std::tuple<char32_t, int, bool>;
    FT_Face Face(bool bold) const { return bold && bold_ ? bold_ : regular_; }
    UiAtlas& page_;
    int glyph_generation_ = 0;
    FT_Library library_ = nullptr;
    FT_Face regular_ = nullptr, bold_ = nullptr;
    std::map<Key, Glyph> glyphs_;
    std::map<std::pair<int, bool>, Metrics> metrics_;
};

}  // namespace engine::sdl
