#pragma once
#include <algorithm>
#include <functional>

namespace engine {

// What the player asked of the display while the game runs: fullscreen or a window of a size, vsync,
// and how large the interface is drawn. The window driver takes a new request on its next frame
// (headless runs keep it only); the interface scale is read as each frame is laid out.
struct DisplayMode {
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool operator==(const DisplayMode&) const = default;
};

class Display {
public:
    using Mode = DisplayMode;
    static constexpr float kSmallestInterface = 0.75f;
    static constexpr float kLargestInterface = 1.5f;

    static void Request(const Mode& mode) {
        wanted_ = mode;
        ++requests_;
    }
    static const Mode& wanted() { return wanted_; }
    // Counts the requests, so a driver tells a new one from the one it applied.
    static int requests() { return requests_; }

    // Who answers F11. A game that keeps the window mode as a setting flips it there (and requests
    // the new mode); with no answer the driver switches the window itself.
    static inline std::function<void()> toggleFullscreen;

    // The interface's size on top of the fit to the window (1 = the reference frame fills it).
    static float interfaceScale() { return interface_scale_; }
    // Reference units to pixels in a window of `width` x `height` pixels, as every frame is laid
    // out: the fit of the 1920x1080 reference frame, times the interface scale (0 for no window).
    static float LayoutScale(float width, float height) {
        const float fit = std::min(width / 1920.0f, height / 1080.0f);
        return fit > 0 ? fit * interface_scale_ : 0.0f;
    }
    static void SetInterfaceScale(float scale) {
        interface_scale_ = scale < kSmallestInterface  ? kSmallestInterface
                           : scale > kLargestInterface ? kLargestInterface
                                                       : scale;
    }

private:
    static inline Mode wanted_{};
    static inline int requests_ = 0;
    static inline float interface_scale_ = 1.0f;
};

}  // namespace engine
