#include "platform/sdl/UiLayout.h"

#include <algorithm>
#include <cmath>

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
    for (auto& [canvas, object] : canvases) Visit(object, cw, ch, false, Affine{});
}

UiLayout::Affine UiLayout::OwnAffine(const GameObject& o, const RectTransform::Rect& r,
                                     const RectTransform& rt) {
    const Transform& t = o.transform();
    Vec3 eje = t.localRotation * Vec3{1, 0, 0};
    float angulo = std::atan2(eje.y, eje.x);
    float sx = t.localScale.x, sy = t.localScale.y;
    if (angulo == 0 && sx == 1 && sy == 1) return {};
    float px = r.x + r.width * rt.pivot.x, py = r.y + r.height * rt.pivot.y;
    float co = std::cos(angulo), si = std::sin(angulo);
    Affine m{co * sx, -si * sy, si * sx, co * sy, 0, 0};
    Vec2 p = m.Apply({px, py});
    m.tx = px - p.x;
    m.ty = py - p.y;
    return m;
}

void UiLayout::Visit(GameObject* o, float cw, float ch, bool dimmed, const Affine& above) {
    if (!o->activeInHierarchy() || o->destroyed()) return;
    Element e;
    e.object = o;
    Affine here = above;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        auto r = rt->WorldRect(cw, ch);
        here = above * OwnAffine(*o, r, *rt);
        if (here.identity()) {
            e.rect = {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_};
        } else {
            const Vec2 esquinas[4] = {
                {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (int k = 0; k < 4; ++k) {
                Vec2 q = here.Apply(esquinas[k]);
                e.corners[k] = {q.x * scale_, q.y * scale_};
                x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x),
                y1 = std::max(y1, q.y);
            }
            e.rect = {x0 * scale_, y0 * scale_, (x1 - x0) * scale_, (y1 - y0) * scale_};
            e.turned = here.b != 0 || here.c != 0;
            e.textScale = std::sqrt(std::fabs(here.a * here.d - here.b * here.c));
        }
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
    for (GameObject* child : o->children()) Visit(child, cw, ch, dim_children, here);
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
