#pragma once
#include <memory>
#include <string>

#include "platform/Texture.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/UiAtlas.h"
#include "platform/sdl/UiInput.h"
#include "platform/sdl/UiLayout.h"
#include "platform/sdl/UiRenderer.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

// Everything drawn in one display frame, on the current GL context: the 3D scene through its
// cameras, the canvases over it and, when asked, the frame-time overlay.
class FrameRenderer {
public:
    // `font` is a path or family name (empty: PADDOCK_FONT, else DejaVu Sans).
    bool Init(const std::string& font, std::string& error);
    // Lays the interface out (for input routing too) and draws everything at the given pixel size.
    void Draw(Engine& engine, UiLayout& layout, UiInput& input, int width, int height, double seconds,
              const FrameStats* overlay);
    // The pixels of the frame just drawn (before it is shown), rows from the top.
    Texture Capture(int width, int height) const;
    UiRenderer& ui() { return *ui_; }
    const SceneRenderer& scene() const { return scene_; }

private:
    void DrawOverlay(const FrameStats& stats, int width, int height);
    GpuCache cache_;
    UiAtlas page_;
    FontAtlas atlas_{page_};
    SpriteBatch batch_;
    SceneRenderer scene_;
    std::unique_ptr<UiRenderer> ui_;
};

}  // namespace engine::sdl
