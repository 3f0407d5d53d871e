#include "platform/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int w, int h, Color fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill);
}

Color Texture::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              4];
    return Color::FromRgb(p[0], p[1], p[2], p[3]);
}

void Texture::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::Blend(int x, int y, Color c) {
    if (c.a <= 0) return;
    Color d = Get(x, y);
    float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

}  // namespace engine
