#pragma once
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/UiInput.h"
#include "platform/sdl/UiLayout.h"

namespace engine::sdl {

// Draws a laid-out interface: images (tint, opacity, nine-slice pictures, radial fills), labels,
// buttons in their normal, hover, pressed and disabled looks, and input fields with placeholder,
// selection and a blinking caret.
class UiRenderer {
public:
    UiRenderer(GpuCache& cache, FontAtlas& atlas, SpriteBatch& batch) : cache_(cache), atlas_(atlas), batch_(batch) {}

    void Draw(const UiLayout& layout, const UiInput& input, double seconds);
    // A label in pixels, for overlays drawn outside any canvas.
    void DrawLabel(const std::string& text, const TextLayout::Style& style, const TextLayout::Box& box);
    void DrawRect(const RectTransform::Rect& r, const Color& c);
    // Where a click at x lands in the focused field's text (byte offset).
    std::size_t FieldOffsetAt(float x) const { return field_layout_.OffsetAt(x); }

    static Color ButtonTint(const Color& base, bool interactable, bool hovered, bool pressed);

private:
    void DrawImage(const UiLayout::Element& e, Color tint, float scale);
    void DrawSliced(const RectTransform::Rect& r, const Texture& source, float scale, GLuint tex, const Color& c);
    void DrawRadial(const RectTransform::Rect& r, float amount, GLuint tex, const Color& c);
    void DrawText(const UiLayout::Element& e, float scale, float alpha);
    void DrawField(const UiLayout::Element& e, const UiInput& input, float scale, double seconds);
    void DrawFocusRing(const RectTransform::Rect& r, float scale);

    GpuCache& cache_;
    FontAtlas& atlas_;
    SpriteBatch& batch_;
    TextLayout layout_;
    TextLayout field_layout_;
};

}  // namespace engine::sdl
