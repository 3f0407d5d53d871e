#include "platform/RectTransform.h"

#include "platform/GameObject.h"

namespace engine {

RectTransform::Rect RectTransform::WorldRect(float canvas_width, float canvas_height) const {
    Rect parent{0, 0, canvas_width, canvas_height};
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* rt = p->GetComponent<RectTransform>()) {
            parent = rt->WorldRect(canvas_width, canvas_height);
            break;
        }
    float ax0 = parent.x + parent.width * anchorMin.x, ay0 = parent.y + parent.height * anchorMin.y;
    float ax1 = parent.x + parent.width * anchorMax.x, ay1 = parent.y + parent.height * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // The pivot sits at the anchor reference point plus the anchored position.
    float refx = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float refy = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {refx - w * pivot.x, refy - h * pivot.y, w, h};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivot_;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace engine
