#pragma once
#include <vector>

#include "platform/Texture.h"

namespace engine {

// Draws smooth (anti-aliased) shapes into a Texture, for pictures made by code. Coordinates are in
// pixels from the top-left corner; angles in degrees clockwise from twelve o'clock.
class TexturePainter {
public:
    struct Point {
        float x, y;
    };
    explicit TexturePainter(Texture& target) : t_(target) {}

    void Fill(Color c);
    void Circle(float cx, float cy, float r, Color c);
    // A ring between radii r0 < r1, over `sweep` degrees from `start`.
    void Ring(float cx, float cy, float r0, float r1, Color c, float start = 0, float sweep = 360);
    void RoundedRect(float x, float y, float w, float h, float radius, Color c);
    void Polygon(const std::vector<Point>& points, Color c);
    void Line(float x0, float y0, float x1, float y1, float width, Color c);
    // Vertical gradient over the whole picture.
    void VerticalGradient(Color top, Color bottom);
    // A pixel-aligned block, painted without smoothing (dot fonts, tiles).
    void Block(int x, int y, int w, int h, Color c);
    // Another picture painted over this one with its top-left corner at (x, y).
    void Paste(const Texture& picture, int x, int y);

private:
    // Paints pixels of the box whose coverage `inside(x, y)` (distance inside the edge, in pixels) is
    // positive.
    template <class F>
    void Shape(float x0, float y0, float x1, float y1, Color c, F signed_distance);
    Texture& t_;
};

}  // namespace engine
