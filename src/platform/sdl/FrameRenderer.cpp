/*
 * Sets up the drawing parts and runs them in a fixed order for each frame. Init resolves the
 * fonts, opens the glyph atlas and prepares the batch and scene, and only then creates the
 * interface renderer, so Draw and ui() need a successful Init. In Draw the 3D scene goes down
 * first, then the freshly built layout and the optional overlay share one batch on top of it.
 * Capture reads back the result.
 */
#include "platform/sdl/FrameRenderer.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/sdl/FontLocator.h"

namespace engine::sdl {

bool FrameRenderer::Init(const std::string& font, std::string& error) {
    std::string choice = FontLocator::Choice(font);
    std::string regular = FontLocator::Find(choice, false), bold = FontLocator::Find(choice, true);
    // Only the regular face is required; an empty bold path is passed on and the atlas falls back
    // to regular.
    if (regular.empty()) {
        error = choice.empty() ? "no interface font found (install fonts-dejavu-core)"
                               : "font '" + choice + "' not found";
        return false;
    }
    if (!atlas_.Open(regular, bold, error)) return false;
    if (!batch_.Init(error) || !scene_.Init(cache_, error)) return false;
    ui_ = std::make_unique<UiRenderer>(cache_, page_, atlas_, batch_);
    return true;
}

void FrameRenderer::Draw(Engine& engine, UiLayout& layout, UiInput& input, int width, int height,
                         double seconds, const FrameStats* overlay) {
    scene_.Render(width, height);
    layout.Build(engine, width, height);
    input.LayoutRebuilt();
    // The callback holds this renderer's address, so it must not be called after the renderer is
    // gone.
    input.caretFromX = [this](float x) { return ui_->FieldOffsetAt(x); };
    batch_.Begin(width, height);
    ui_->Draw(layout, input, seconds);
    if (overlay) DrawOverlay(*overlay, width, height);
    batch_.End();
}

void FrameRenderer::DrawOverlay(const FrameStats& stats, int width, int height) {
    float s = UiLayout::ScaleFor(width, height);
    char line[160];
    std::snprintf(line, sizeof line,
                  "%.0f fps  <color=#9fb3c8>frame</color> %.2f ms\n<color=#9fb3c8>sim</color> %.2f ms  "
                  "<color=#9fb3c8>draw</color> %.2f ms",
                  stats.fps(), stats.frameMs(), stats.simulationMs(), stats.drawMs());
    // Sizes are for scale 1. At height 1080 and scale 1 the panel's y is 1080 - 96 - 12 = 972.
    float w = 430 * s, h = 96 * s, m = 12 * s;
    ui_->DrawRect({m, static_cast<float>(height) - h - m, w, h}, Color::FromRgb(12, 16, 22, 200));
    TextLayout::Style style;
    // The text never drops below 10 pixels: scale 0.3 would give 7.
    style.pixelSize = std::max(10, static_cast<int>(26 * s));
    style.alignment = Text::Align::MiddleLeft;
    style.color = Color::FromRgb(236, 240, 244);
    ui_->DrawLabel(line, style, {m + 16 * s, static_cast<float>(height) - h - m, w - 32 * s, h});
}

Texture FrameRenderer::Capture(int width, int height) const {
    Texture t(width, height);
    std::vector<std::uint8_t> rows(t.rgba.size());
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // GL returns the bottom row first, so rows are flipped: with height 4, output row 0 comes from
    // row 3.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride,
                    t.rgba.data() + static_cast<std::size_t>(y) * stride);
    for (std::size_t i = 3; i < t.rgba.size(); i += 4) t.rgba[i] = 255;  // the screen is opaque
    return t;
}

}  // namespace engine::sdl
