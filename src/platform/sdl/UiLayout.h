#pragma once
#include <vector>

#include "platform/Display.h"
#include "platform/RectTransform.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace engine::sdl {

// Where every shown interface element lands on the screen this frame: the canvases in sort order,
// each walked parent first, children in order, so later elements draw on top. Canvases use the
// 1920x1080 reference frame scaled uniformly to fit, stretched along the longer side, so anchors keep
// panels at the edges of wide and tall windows.
class UiLayout {
public:
    // A 2D map p' = (a x + b y + tx, c x + d y + ty): the scale and turn of the elements above.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
        Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
        Affine operator*(const Affine& o) const {
            return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                    c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
        }
    };
    struct Element {
        GameObject* object = nullptr;
        RectTransform::Rect rect;  // screen pixels, origin bottom left; the bounds when turned
        // Corners in screen pixels (bottom left, bottom right, top right, top left) when the element
        // or one above it is turned; a scaled element only changes `rect`.
        bool turned = false;
        Vec2 corners[4];
        float textScale = 1;  // how much scaling above has grown the element's labels
        Image* image = nullptr;
        Text* text = nullptr;
        Button* button = nullptr;
        InputField* field = nullptr;
        bool blocksPointer =
            false;            // takes pointer events (images that are raycast targets, buttons, fields)
        bool dimmed = false;  // inside a button that cannot be pressed
    };

    void Build(Engine& engine, int width, int height);
    const std::vector<Element>& elements() const { return elements_; }
    // Reference units to pixels.
    float scale() const { return scale_; }
    // The topmost element under the point that takes pointer events, or null.
    const Element* HitTest(float x, float y) const;
    const Element* ById(int instance_id) const;

    // The fit of the reference frame to the window, times the player's interface scale.
    static float ScaleFor(int width, int height) {
        return Display::LayoutScale(static_cast<float>(width), static_cast<float>(height));
    }

private:
    void Visit(GameObject* o, float canvas_width, float canvas_height, bool dimmed, const Affine& above);
    // The object's own scale and turn about its pivot, in reference units.
    static Affine OwnAffine(const GameObject& o, const RectTransform::Rect& r, const RectTransform& rt);
    std::vector<Element> elements_;
    float scale_ = 1;
};

}  // namespace engine::sdl
