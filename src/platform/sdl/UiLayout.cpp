#include "platform/sdl/UiLayout.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Text.h"

namespace engine::sdl {
namespace {
bool UnderAnotherCanvas(GameObject* o) {
    for (GameObject* p = o->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

void UiLayout::Build(Engine& engine, int width, int height) {
    elements_.clear();
    scale_ = ScaleFor(width, height);
    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && !UnderAnotherCanvas(o))
            canvases.push_back({c, o});
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first->sortOrder < b.first->sortOrder; });
    float cw = static_cast<float>(width) / scale_, ch = static_cast<float>(height) / scale_;
    for (auto& [canvas, object] : canvases) Visit(object, cw, ch, false);
}

void UiLayout::Visit(GameObject* o, float cw, float ch, bool dimmed) {
    if (!o->activeInHierarchy() || o->destroyed()) return;
    Element e;
    e.object = o;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        auto r = rt->WorldRect(cw, ch);
        e.rect = {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_};
    } else {
        e.rect = {0, 0, cw * scale_, ch * scale_};
    }
    auto on = [](auto* c) { return c && c->enabled() ? c : nullptr; };
    e.image = on(o->GetComponent<Image>());
    e.text = on(o->GetComponent<Text>());
    e.button = on(o->GetComponent<Button>());
    e.field = on(o->GetComponent<InputField>());
    e.blocksPointer = (e.image && e.image->raycastTarget) || e.button || e.field;
    e.dimmed = dimmed;
    bool has_rect = o->GetComponent<RectTransform>() != nullptr;
    if (has_rect && (e.image || e.text || e.button || e.field)) elements_.push_back(e);
    bool dim_children = dimmed || (e.button && !e.button->interactable);
    for (GameObject* child : o->children()) Visit(child, cw, ch, dim_children);
}

const UiLayout::Element* UiLayout::HitTest(float x, float y) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->blocksPointer && it->rect.Contains(x, y)) return &*it;
    return nullptr;
}

const UiLayout::Element* UiLayout::ById(int id) const {
    if (id == 0) return nullptr;
    for (const Element& e : elements_)
        if (e.object->instanceId() == id) return &e;
    return nullptr;
}

}  // namespace engine::sdl
