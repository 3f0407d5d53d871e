#pragma once
#include <unordered_map>

#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/UiAtlas.h"
#include "platform/sdl/UiInput.h"
#include "platform/sdl/UiLayout.h"

namespace engine::sdl {

// Draws a laid-out interface: images (tint, opacity, nine-slice pictures, radial fills), labels,
// buttons in their normal, hover, pressed and disabled looks, and input fields with placeholder,
// selection and a blinking caret.
class UiRenderer {
public:
    UiRenderer(GpuCache& cache, UiAtlas& page, FontAtlas& atlas, SpriteBatch& batch)
        : cache_(cache), page_(page), atlas_(atlas), batch_(batch) {}

    void Draw(const UiLayout& layout, const UiInput& input, double seconds);
    // A label in pixels, for overlays drawn outside any canvas.
    void DrawLabel(const std::string& text, const TextLayout::Style& style, const TextLayout::Box& box);
    void DrawRect(const RectTransform::Rect& r, const Color& c);
    // Where a click at x lands in the focused field's text (byte offset).
    std::size_t FieldOffsetAt(float x) const { return field_layout_.OffsetAt(x); }

    static Color ButtonTint(const Color& base, bool interactable, bool hovered, bool pressed);

private:
    void DrawImage(const UiLayout::Element& e, Color tint, float scale);
    void DrawSliced(const RectTransform::Rect& r, const UiAtlas::Region& pic, float scale, const Color& c);
    void DrawRadial(const RectTransform::Rect& r, float amount, const UiAtlas::Region& pic, const Color& c);
    // The page texture, or the picture's own texture when it is too big for the page.
    GLuint TextureOf(const UiAtlas::Region& r) { return r.texture ? r.texture : page_.Texture(); }
    void DrawText(const UiLayout::Element& e, float scale, float alpha);
    void DrawField(const UiLayout::Element& e, const UiInput& input, float scale, double seconds);
    void DrawFocusRing(const RectTransform::Rect& r, float scale);

    GpuCache& cache_;
    UiAtlas& page_;
    FontAtlas& atlas_;
    SpriteBatch& batch_;
    // Labels rarely change between frames; keep each one's layout until its text, style, box or
    // the glyph page changes.
    struct CachedLabel {
        std::string text;
        TextLayout::Style style;
        TextLayout::Box box;
        int generation = -1;
        std::uint64_t frame = 0;
        int requested_size = 0;  // a shrink-to-fit label's size before fitting
        TextLayout layout;
    };
    const TextLayout& LayoutFor(const void* owner, const std::string& text, const TextLayout::Style& style,
                                const TextLayout::Box& box);
    void DrawLayout(const TextLayout& layout, const TextLayout::Style& style);
    // The largest size up to style.pixelSize at which the one-line label fits its box's width.
    int FittedSize(const void* owner, const std::string& text, TextLayout::Style style,
                   const TextLayout::Box& box);
    std::unordered_map<const void*, CachedLabel> labels_;
    std::uint64_t frame_ = 0;
    TextLayout layout_;
    TextLayout field_layout_;
};

}  // namespace engine::sdl
