#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Mat4.h"

namespace engine {

// A view into the scene. Cameras draw in order of `depth` (lowest first) into their viewport, a
// rectangle in fractions of the screen with the origin at the bottom left.
class Camera : public Component {
public:
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };
    struct Viewport {
        float x = 0, y = 0, width = 1, height = 1;
        bool operator==(const Viewport&) const = default;
    };

    Viewport rect{};
    // One bit per layer (bit n draws objects on layer n).
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the visible height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Clear clearFlags = Clear::Sky;
    Color backgroundColor = Color::FromRgb(49, 77, 121);

    static constexpr std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    bool DrawsLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    // Sets the viewport from a rectangle in screen pixels (origin bottom left), as layout code
    // measures it.
    void SetPixelRect(float x, float y, float width, float height);
    // The viewport in screen pixels.
    Viewport pixelRect() const;
    float aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // A ray from the camera through a screen pixel (origin bottom left).
    void ScreenPointToRay(float px, float py, Vec3& origin, Vec3& direction) const;

    // Every active and enabled camera of the running engine, in drawing order.
    static std::vector<Camera*> AllInDrawOrder();
    // The first camera tagged "MainCamera", or else the first in drawing order.
    static Camera* main();
};

}  // namespace engine
