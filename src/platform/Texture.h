#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the top. Pictures are drawn by code and kept by
// resource path in the TextureLibrary.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool smooth = true;   // filter when scaled
    bool repeat = false;  // wrap instead of clamping (road surfaces)
    // > 0: drawn as a nine-slice picture in the interface, corners of this many pixels kept unscaled
    // (rounded panels and buttons of any size).
    int sliceBorder = 0;

    Texture() = default;
    Texture(int w, int h, Color fill = Color::Clear());

    bool empty() const { return width <= 0 || height <= 0; }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Paints `c` over the pixel with its alpha.
    void Blend(int x, int y, Color c);
};

}  // namespace engine
