#include "platform/sdl/UiAtlas.h"

#include <algorithm>

#include "platform/TextureLibrary.h"

namespace engine::sdl {
namespace {
constexpr float kInv = 1.0f / static_cast<float>(UiAtlas::kSize);
}

UiAtlas::UiAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) {
    Clear();
}

UiAtlas::~UiAtlas() {
    if (texture_ && gl.DeleteTextures) gl.DeleteTextures(1, &texture_);
}

void UiAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    sprites_.clear();
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
    dirty_top_ = 0;
    dirty_bottom_ = kSize;
    ++generation_;
    Slot s;
    Allocate(4, 4, s);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) Put(s.x - 1 + x, s.y - 1 + y, 255, 255, 255, 255);
    white_ = {0,
              (static_cast<float>(s.x) + 2) * kInv,
              (static_cast<float>(s.y) + 2) * kInv,
              (static_cast<float>(s.x) + 2) * kInv,
              (static_cast<float>(s.y) + 2) * kInv,
              nullptr};
}

bool UiAtlas::Allocate(int w, int h, Slot& out) {
    bool kept = true;
    if (shelf_x_ + w + 2 > kSize) {
        shelf_x_ = 0;
        shelf_y_ += shelf_height_;
        shelf_height_ = 0;
    }
    if (shelf_y_ + h + 2 > kSize) {
        Clear();
        kept = false;
    }
    out = {shelf_x_ + 1, shelf_y_ + 1};
    shelf_x_ += w + 2;
    shelf_height_ = std::max(shelf_height_, h + 2);
    dirty_top_ = std::min(dirty_top_, out.y - 1);
    dirty_bottom_ = std::max(dirty_bottom_, out.y + h + 1);
    return kept;
}

void UiAtlas::Put(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

void UiAtlas::Copy(const engine::Texture& t, int x0, int y0) {
    // The border repeats the edge pixels so filtering never pulls in a neighbour.
    for (int y = -1; y <= t.height; ++y)
        for (int x = -1; x <= t.width; ++x) {
            int sx = std::clamp(x, 0, t.width - 1), sy = std::clamp(y, 0, t.height - 1);
            const std::uint8_t* s =
                &t.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(t.width) +
                         static_cast<std::size_t>(sx)) *
                        4];
            Put(x0 + x, y0 + y, s[0], s[1], s[2], s[3]);
        }
}

bool UiAtlas::Sprite(const std::string& path, Region& out, GLuint (*fallback)(void*, const std::string&),
                     void* context) {
    const engine::Texture* t = TextureLibrary::Load(path);
    if (!t) return false;
    if (auto it = sprites_.find(path); it != sprites_.end() && it->second.source == t) {
        out = it->second;
        return true;
    }
    if (t->width > kLargest || t->height > kLargest) {
        out = {fallback(context, path), 0, 0, 1, 1, t};
        return out.texture != 0;
    }
    Slot s;
    Allocate(t->width, t->height, s);
    Copy(*t, s.x, s.y);
    out = {0,
           static_cast<float>(s.x) * kInv,
           static_cast<float>(s.y) * kInv,
           static_cast<float>(s.x + t->width) * kInv,
           static_cast<float>(s.y + t->height) * kInv,
           t};
    sprites_[path] = out;
    return true;
}

GLuint UiAtlas::Texture() {
    if (!texture_) {
        gl.GenTextures(1, &texture_);
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        dirty_top_ = kSize;
        dirty_bottom_ = 0;
    }
    if (dirty_bottom_ > dirty_top_) {
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, dirty_top_, kSize, dirty_bottom_ - dirty_top_, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels_.data() + static_cast<std::size_t>(dirty_top_) * kSize * 4);
        dirty_top_ = kSize;
        dirty_bottom_ = 0;
    }
    return texture_;
}

}  // namespace engine::sdl
