#include "platform/TexturePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDeg = 0.017453292519943295f;
}

template <class F>
void TexturePainter::Shape(float x0, float y0, float x1, float y1, Color c, F sd) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
        iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(t_.width - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(t_.height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float d = sd(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float cover = std::clamp(d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) t_.Blend(x, y, {c.r, c.g, c.b, c.a * cover});
        }
}

void TexturePainter::Fill(Color c) {
    for (int y = 0; y < t_.height; ++y)
        for (int x = 0; x < t_.width; ++x) t_.Set(x, y, c);
}

void TexturePainter::VerticalGradient(Color a, Color b) {
    for (int y = 0; y < t_.height; ++y) {
        float k = t_.height > 1 ? static_cast<float>(y) / static_cast<float>(t_.height - 1) : 0;
        Color c{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
        for (int x = 0; x < t_.width; ++x) t_.Set(x, y, c);
    }
}

void TexturePainter::Block(int x, int y, int w, int h, Color c) {
    for (int py = std::max(0, y); py < std::min(t_.height, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(t_.width, x + w); ++px) t_.Blend(px, py, c);
}

void TexturePainter::Paste(const Texture& picture, int x, int y) {
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) t_.Blend(x + px, y + py, picture.Get(px, py));
}

void TexturePainter::Circle(float cx, float cy, float r, Color c) {
    Shape(cx - r, cy - r, cx + r, cy + r, c,
          [&](float x, float y) { return r - std::hypot(x - cx, y - cy); });
}

void TexturePainter::Ring(float cx, float cy, float r0, float r1, Color c, float start, float sweep) {
    Shape(cx - r1, cy - r1, cx + r1, cy + r1, c, [&](float x, float y) {
        float d = std::hypot(x - cx, y - cy);
        float radial = std::min(d - r0, r1 - d);
        if (sweep >= 360) return radial;
        float a = std::atan2(x - cx, -(y - cy)) / kDeg;  // clockwise from the top
        float rel = std::fmod(a - start + 720.0f, 360.0f);
        float edge = std::min(rel, sweep - rel) * kDeg * d;  // arc length to the nearer end
        return std::min(radial, edge);
    });
}

void TexturePainter::RoundedRect(float x, float y, float w, float h, float radius, Color c) {
    float r = std::min({radius, w / 2, h / 2});
    Shape(x, y, x + w, y + h, c, [&](float px, float py) {
        float qx = std::fabs(px - (x + w / 2)) - (w / 2 - r), qy = std::fabs(py - (y + h / 2)) - (h / 2 - r);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
        return r - outside;
    });
}

void TexturePainter::Polygon(const std::vector<Point>& p, Color c) {
    if (p.size() < 3) return;
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    Shape(x0, y0, x1, y1, c, [&](float x, float y) {
        bool inside = false;
        float best = 1e30f;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const Point &a = p[i], &b = p[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            float ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.0f, 1.0f) : 0;
            best = std::min(best, std::hypot(x - (a.x + ex * t), y - (a.y + ey * t)));
        }
        return inside ? best : -best;
    });
}

void TexturePainter::Line(float x0, float y0, float x1, float y1, float width, Color c) {
    float hw = width / 2;
    Shape(std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw, c,
          [&](float x, float y) {
              float ex = x1 - x0, ey = y1 - y0, len2 = ex * ex + ey * ey;
              float t = len2 > 0 ? std::clamp(((x - x0) * ex + (y - y0) * ey) / len2, 0.0f, 1.0f) : 0;
              return hw - std::hypot(x - (x0 + ex * t), y - (y0 + ey * t));
          });
}

}  // namespace engine
