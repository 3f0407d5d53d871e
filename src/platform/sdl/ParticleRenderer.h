#pragma once
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/VertexStream.h"

namespace engine::sdl {

// Draws every active particle emitter the camera's layers include, as soft camera-facing quads
// (streaks along the motion when the emitter asks for them).
class ParticleRenderer {
public:
    bool Init(std::string& error);
    void Draw(const Camera& camera, const Mat4& view_projection);

private:
    struct Vertex {
        float x, y, z, u, v;
        std::uint8_t r, g, b, a;
    };
    GlShader shader_;
    VertexStream stream_;
    std::vector<Vertex> alpha_, additive_;
    void Flush(std::vector<Vertex>& verts);
};

}  // namespace engine::sdl
