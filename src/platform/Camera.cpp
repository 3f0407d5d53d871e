#include "platform/Camera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Screen.h"

namespace engine {

void Camera::SetPixelRect(float x, float y, float width, float height) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rect = {x / w, y / h, width / w, height / h};
}

Camera::Viewport Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Viewport p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    return Mat4::TRS(transform().position(), transform().rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
    float n = std::max(nearClipPlane, 1e-4f);
    float f = std::max(farClipPlane, n + 1e-3f);
    return orthographic ? Mat4::Orthographic(orthographicSize, aspect(), n, f)
                        : Mat4::Perspective(fieldOfView, aspect(), n, f);
}

void Camera::ScreenPointToRay(float px, float py, Vec3& origin, Vec3& direction) const {
    Viewport p = pixelRect();
    float nx = p.width > 0 ? (px - p.x) / p.width * 2 - 1 : 0;
    float ny = p.height > 0 ? (py - p.y) / p.height * 2 - 1 : 0;
    Mat4 inv = (ProjectionMatrix() * ViewMatrix()).Inverse();
    Vec3 a = inv.MultiplyPoint({nx, ny, -1}), b = inv.MultiplyPoint({nx, ny, 1});
    origin = a;
    direction = (b - a).Normalized();
}

std::vector<Camera*> Camera::AllInDrawOrder() {
    std::vector<Camera*> out;
    if (!Engine::Exists()) return out;
    for (GameObject* o : Engine::Get().AllObjects()) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    auto all = AllInDrawOrder();
    for (Camera* c : all)
        if (c->gameObject().tag == "MainCamera") return c;
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
