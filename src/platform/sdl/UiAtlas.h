#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "platform/sdl/GlApi.h"

namespace engine::sdl {

// One RGBA texture page holding every interface picture and every glyph, so a whole canvas draws
// in one or two calls instead of one per picture. Pieces are packed on shelves as they are first
// drawn; when the page is full it is cleared and refilled (the generation number tells caches).
class UiAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kLargest = 512;  // bigger pictures keep a texture of their own

    struct Region {
        GLuint texture = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top edge
        const Texture* source = nullptr;
    };
    struct Slot {
        int x = 0, y = 0;
    };

    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // Room for a w x h piece (plus a one-pixel border); false when the page had to be cleared first
    // and the caller's earlier pieces are gone.
    bool Allocate(int w, int h, Slot& out);
    void Put(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // A picture of the texture library by path; `fallback` uploads the ones too big for the page.
    bool Sprite(const std::string& path, Region& out, GLuint (*fallback)(void*, const std::string&),
                void* context);
    // A small white square, for plain rectangles.
    Region White() const { return white_; }
    // Uploads what changed since the last call and returns the page.
    GLuint Texture();
    int generation() const { return generation_; }

private:
    void Clear();
    void Copy(const engine::Texture& t, int x, int y);
    std::vector<std::uint8_t> pixels_;
    std::map<std::string, Region> sprites_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
    int dirty_top_ = kSize, dirty_bottom_ = 0;
    GLuint texture_ = 0;
    int generation_ = 0;
    Region white_;
};

}  // namespace engine::sdl
