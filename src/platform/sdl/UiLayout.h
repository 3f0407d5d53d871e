#pragma once
#include <vector>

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
    struct Element {
        GameObject* object = nullptr;
        RectTransform::Rect rect;  // screen pixels, origin bottom left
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

    static float ScaleFor(int width, int height) {
        float sx = static_cast<float>(width) / 1920.0f, sy = static_cast<float>(height) / 1080.0f;
        return sx < sy ? sx : sy;
    }

private:
    void Visit(GameObject* o, float canvas_width, float canvas_height, bool dimmed);
    std::vector<Element> elements_;
    float scale_ = 1;
};

}  // namespace engine::sdl
