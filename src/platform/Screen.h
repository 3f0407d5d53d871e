#pragma once

namespace engine {

// The size of the drawing surface in pixels. The window driver keeps it current; headless runs see
// the 1920x1080 reference screen unless a test sets another.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Pixels per logical point (2 on a high-density display).
    static float pixelRatio() { return pixel_ratio_; }
    static void Set(int width, int height, float pixel_ratio = 1.0f) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        pixel_ratio_ = pixel_ratio > 0 ? pixel_ratio : 1.0f;
    }

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline float pixel_ratio_ = 1.0f;
};

}  // namespace engine
