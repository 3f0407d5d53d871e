#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Text.h"
#include "platform/TextureLibrary.h"

namespace engine::sdl {
namespace {
constexpr float kTau = 6.283185307179586f;
constexpr float kFieldPadding = 18.0f;  // reference units inside an input field
}  // namespace

Color UiRenderer::ButtonTint(const Color& base, bool interactable, bool hovered, bool pressed) {
    if (!interactable) {
        float grey = (base.r + base.g + base.b) / 3.0f;
        auto mix = [&](float v) { return v * 0.35f + grey * 0.65f; };
        return {mix(base.r), mix(base.g), mix(base.b), base.a * 0.55f};
    }
    if (pressed) return {base.r * 0.75f, base.g * 0.75f, base.b * 0.75f, base.a};
    if (hovered) {
        auto lift = [](float v) { return std::min(1.0f, v * 1.08f + 0.06f); };
        return {lift(base.r), lift(base.g), lift(base.b), base.a};
    }
    return base;
}

void UiRenderer::Draw(const UiLayout& layout, const UiInput& input, double seconds) {
    float scale = layout.scale();
    ++frame_;
    std::erase_if(labels_, [this](const auto& kv) { return kv.second.frame + 2 < frame_; });
    for (const UiLayout::Element& e : layout.elements()) {
        float alpha = e.dimmed ? 0.55f : 1.0f;
        if (e.image) {
            Color tint = e.image->color;
            if (e.button) {
                int id = e.object->instanceId();
                tint = ButtonTint(tint, e.button->interactable, input.hovered() == id,
                                  input.pressed() == id && input.hovered() == id);
            }
            tint.a *= alpha;
            DrawImage(e, tint, scale);
        }
        if (e.field)
            DrawField(e, input, scale, seconds);
        else if (e.text)
            DrawText(e, scale * e.textScale, alpha);
        if (e.button && input.focusedButton() == e.object->instanceId()) DrawFocusRing(e.rect, scale);
    }
}

void UiRenderer::DrawRect(const RectTransform::Rect& r, const Color& c) {
    UiAtlas::Region w = page_.White();
    batch_.Quad(r.x, r.y, r.x + r.width, r.y + r.height, w.u0, w.v0, w.u1, w.v1, c, page_.Texture());
}

void UiRenderer::DrawImage(const UiLayout::Element& e, Color tint, float scale) {
    const Image& img = *e.image;
    UiAtlas::Region pic;
    auto own_texture = [](void* cache, const std::string& path) {
        return static_cast<GpuCache*>(cache)->TextureByPath(path);
    };
    if (img.sprite.empty() || !page_.Sprite(img.sprite, pic, own_texture, &cache_)) pic = page_.White();
    if (e.turned) {
        const auto& k = e.corners;
        const float xy[8] = {k[0].x, k[0].y, k[1].x, k[1].y, k[2].x, k[2].y, k[3].x, k[3].y};
        batch_.Quad(xy, pic.u0, pic.v1, pic.u1, pic.v0, tint, TextureOf(pic));
    } else if (img.fillAmount < 0.999f) {
        DrawRadial(e.rect, std::clamp(img.fillAmount, 0.0f, 1.0f), pic, tint);
    } else if (pic.source && pic.source->sliceBorder > 0) {
        DrawSliced(e.rect, pic, scale, tint);
    } else {
        const auto& r = e.rect;
        // Picture rows run top down: v0 is the top edge.
        batch_.Quad(r.x, r.y, r.x + r.width, r.y + r.height, pic.u0, pic.v1, pic.u1, pic.v0, tint,
                    TextureOf(pic));
    }
}

void UiRenderer::DrawSliced(const RectTransform::Rect& r, const UiAtlas::Region& pic, float scale,
                            const Color& c) {
    // Corners keep their drawn size (picture pixels at reference scale), shrunk only for small boxes.
    const Texture& source = *pic.source;
    float border = static_cast<float>(source.sliceBorder);
    float b = std::min({border * scale, r.width / 2, r.height / 2});
    float bu = border / static_cast<float>(source.width) * (pic.u1 - pic.u0);
    float bv = border / static_cast<float>(source.height) * (pic.v1 - pic.v0);
    float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
    float us[4] = {pic.u0, pic.u0 + bu, pic.u1 - bu, pic.u1};
    float vs[4] = {pic.v1, pic.v1 - bv, pic.v0 + bv, pic.v0};
    GLuint tex = TextureOf(pic);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            batch_.Quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c, tex);
}

void UiRenderer::DrawRadial(const RectTransform::Rect& r, float amount, const UiAtlas::Region& pic,
                            const Color& c) {
    if (amount <= 0) return;
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2, hw = r.width / 2, hh = r.height / 2;
    int steps = std::max(2, static_cast<int>(std::ceil(72 * amount)));
    auto u = [&](float f) { return pic.u0 + (pic.u1 - pic.u0) * f; };
    auto v = [&](float f) { return pic.v0 + (pic.v1 - pic.v0) * f; };
    std::vector<float> pts;
    for (int i = 0; i <= steps; ++i) {
        // Clockwise from twelve o'clock, out to the edge of the box so square pictures fill their corners.
        float a = kTau * amount * static_cast<float>(i) / static_cast<float>(steps);
        float dx = std::sin(a), dy = std::cos(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        float px = cx + dx * t, py = cy + dy * t;
        pts.insert(pts.end(), {px, py, u((px - r.x) / r.width), v(1 - (py - r.y) / r.height)});
    }
    batch_.Fan(cx, cy, u(0.5f), v(0.5f), pts, c, TextureOf(pic));
}

void UiRenderer::DrawText(const UiLayout::Element& e, float scale, float alpha) {
    const Text& t = *e.text;
    if (t.text.empty()) return;
    TextLayout::Style s;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale)));
    s.bold = t.bold;
    s.richText = t.richText;
    s.alignment = t.alignment;
    s.color = t.color;
    s.color.a *= alpha;
    TextLayout::Box box{e.rect.x, e.rect.y, e.rect.width, e.rect.height};
    if (t.shrinkToFit) {
        s.wrap = false;
        s.pixelSize = FittedSize(&t, t.text, s, box);
    }
    DrawLayout(LayoutFor(&t, t.text, s, box), s);
}

int UiRenderer::FittedSize(const void* owner, const std::string& text, TextLayout::Style style,
                           const TextLayout::Box& box) {
    if (auto it = labels_.find(owner); it != labels_.end()) {
        const CachedLabel& c = it->second;
        if (c.requested_size == style.pixelSize && c.text == text && c.box.width == box.width &&
            c.generation == atlas_.generation())
            return c.style.pixelSize;
    }
    int requested = style.pixelSize;
    const TextLayout* layout = &LayoutFor(owner, text, style, box);
    // Glyph widths do not scale exactly with the size: a few steps reach the fit.
    for (int step = 0; step < 4 && layout->width() > box.width && style.pixelSize > 1; ++step) {
        float fit = box.width / layout->width();
        int smaller = static_cast<int>(static_cast<float>(style.pixelSize) * fit);
        style.pixelSize = std::max(1, std::min(style.pixelSize - 1, smaller));
        layout = &LayoutFor(owner, text, style, box);
    }
    labels_[owner].requested_size = requested;
    return style.pixelSize;
}

const TextLayout& UiRenderer::LayoutFor(const void* owner, const std::string& text,
                                        const TextLayout::Style& s, const TextLayout::Box& box) {
    CachedLabel& c = labels_[owner];
    auto same_style = [](const TextLayout::Style& a, const TextLayout::Style& b) {
        return a.pixelSize == b.pixelSize && a.bold == b.bold && a.richText == b.richText &&
               a.wrap == b.wrap && a.alignment == b.alignment && a.color == b.color;
    };
    bool same_box =
        c.box.x == box.x && c.box.y == box.y && c.box.width == box.width && c.box.height == box.height;
    if (c.generation != atlas_.generation() || c.text != text || !same_style(c.style, s) || !same_box) {
        c.layout.Build(atlas_, text, s, box);
        c.text = text;
        c.style = s;
        c.box = box;
        c.generation = atlas_.generation();
    }
    c.frame = frame_;
    return c.layout;
}

void UiRenderer::DrawLabel(const std::string& text, const TextLayout::Style& style,
                           const TextLayout::Box& box) {
    layout_.Build(atlas_, text, style, box);
    DrawLayout(layout_, style);
}

void UiRenderer::DrawLayout(const TextLayout& layout, const TextLayout::Style& style) {
    GLuint tex = atlas_.Texture();
    for (const auto& q : layout.quads()) {
        Color c = q.color;
        if (!style.richText) c = style.color;
        c.a = std::min(c.a, 1.0f) * (style.richText ? style.color.a : 1.0f);
        batch_.Quad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c, tex);
    }
}

void UiRenderer::DrawField(const UiLayout::Element& e, const UiInput& input, float scale, double seconds) {
    const InputField& f = *e.field;
    bool focused = input.focusedField() == e.object->instanceId();
    TextLayout::Style s;
    int size = e.text ? e.text->fontSize : static_cast<int>(e.rect.height / scale * 0.45f);
    s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    s.bold = e.text && e.text->bold;
    s.richText = false;
    s.wrap = false;
    s.alignment = Text::Align::MiddleLeft;
    s.color = e.text ? e.text->color : Color::White();
    if (!f.interactable) s.color.a *= 0.55f;
    float pad = kFieldPadding * scale;
    TextLayout::Box box{e.rect.x + pad, e.rect.y, e.rect.width - 2 * pad, e.rect.height};
    const std::string& shown = focused ? input.edit().text : f.text;
    batch_.Scissor(true, static_cast<int>(e.rect.x), static_cast<int>(e.rect.y),
                   static_cast<int>(e.rect.width), static_cast<int>(e.rect.height));
    if (shown.empty() && !focused && e.text && !e.text->text.empty()) {
        // The label's own text is the placeholder.
        TextLayout::Style ps = s;
        ps.color.a *= 0.5f;
        DrawLabel(e.text->text, ps, box);
    }
    field_layout_.Build(atlas_, shown, s, box);
    if (focused && input.edit().hasSelection()) {
        float x0 = field_layout_.CaretX(input.edit().selectionStart()),
              x1 = field_layout_.CaretX(input.edit().selectionEnd());
        float h = field_layout_.lineHeight();
        DrawRect({x0, e.rect.y + (e.rect.height - h) / 2, x1 - x0, h}, Color::FromRgb(64, 140, 255, 110));
    }
    GLuint tex = atlas_.Texture();
    for (const auto& q : field_layout_.quads())
        batch_.Quad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, s.color, tex);
    if (focused && std::fmod(seconds, 1.0) < 0.6) {
        float x = field_layout_.CaretX(input.edit().caret);
        float h = field_layout_.lineHeight() * 0.9f;
        DrawRect({x, e.rect.y + (e.rect.height - h) / 2, std::max(2.0f, 3.0f * scale), h}, s.color);
    }
    batch_.Scissor(false);
}

void UiRenderer::DrawFocusRing(const RectTransform::Rect& r, float scale) {
    float w = std::max(2.0f, 4.0f * scale);
    Color c = Color::FromRgb(255, 214, 64);
    DrawRect({r.x - w, r.y - w, r.width + 2 * w, w}, c);
    DrawRect({r.x - w, r.y + r.height, r.width + 2 * w, w}, c);
    DrawRect({r.x - w, r.y, w, r.height}, c);
    DrawRect({r.x + r.width, r.y, w, r.height}, c);
}

}  // namespace engine::sdl
