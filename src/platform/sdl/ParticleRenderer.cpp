/*
 * Builds world-space quads on the CPU for the particles one camera draws and sends them in two
 * batches, alpha-blended first and additive second. Draw refills alpha_ and additive_, members so
 * that their storage is reused, and Flush passes each to the vertex stream. Init has to run first.
 * Draw leaves blending on and depth writes off, so the caller puts those back.
 */
#include "platform/sdl/ParticleRenderer.h"

#include <cstddef>

#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/sdl/Shaders.h"

namespace engine::sdl {
namespace {
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

bool ParticleRenderer::Init(std::string& /*error*/) {
    // Built when the first particles are drawn: many scenes have none.
    shader_.BuildOnFirstUse(Shaders::kParticleVertex, Shaders::kParticleFragment,
                            {"aPosition", "aUv", "aColor"});
    // The indices follow the order of the names above: 0 aPosition, 1 aUv, 2 aColor. A vertex
    // takes 24 bytes, five floats and then four colour bytes from offset 20.
    stream_.Init(sizeof(Vertex), {{0, 3, GL_FLOAT, offsetof(Vertex, x)},
                                  {1, 2, GL_FLOAT, offsetof(Vertex, u)},
                                  {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, r)}});
    return true;
}

void ParticleRenderer::Draw(const Camera& camera, const Mat4& vp) {
    alpha_.clear();
    additive_.clear();
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    Vec3 eye = camera.transform().position();
    for (GameObject* o : Engine::Get().AllObjects()) {
        if (!o->activeInHierarchy() || o->destroyed() || !camera.DrawsLayer(o->layer)) continue;
        auto* e = o->GetComponent<ParticleEmitter>();
        if (!e || !e->enabled()) continue;
        auto& out = e->blend == ParticleEmitter::Blend::Additive ? additive_ : alpha_;
        const Transform& frame = e->transform();
        for (const auto& particle : e->particles()) {
            // A copy, so that moving it into world space leaves the emitter's own particle alone.
            ParticleEmitter::Particle p = particle;
            if (!e->worldSpace) {
                p.position = frame.TransformPoint(p.position);
                p.velocity = frame.TransformDirection(p.velocity);
            }
            float t = ParticleEmitter::Progress(p);
            // A size going from 0.2 to 1.0 is 0.4 at t = 0.25, and the quad then reaches 0.2 to
            // each side of its centre.
            float size = e->startSize + (e->endSize - e->startSize) * t;
            Color c = Lerp(e->startColor, e->endColor, t);
            Vec3 a = right * (size * 0.5f), b = up * (size * 0.5f);
            if (e->stretch > 0) {
                // A streak: long along the motion, thin across it as the camera sees it.
                Vec3 along = p.velocity * e->stretch;
                // The cross product is at right angles to both the motion and the line of sight,
                // so the streak shows its full width. The size sets only that width: a speed of 10
                // with a stretch of 0.1 gives a length of 1.
                Vec3 across = Vec3::Cross(along, p.position - eye).Normalized() * (size * 0.5f);
                a = across;
                b = along * 0.5f;
            }
            Vertex q[4] = {};
            Vec3 corners[4] = {p.position - a - b, p.position + a - b, p.position + a + b,
                               p.position - a + b};
            float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i)
                q[i] = {corners[i].x,
                        corners[i].y,
                        corners[i].z,
                        uv[i][0],
                        uv[i][1],
                        VertexStream::Byte(c.r),
                        VertexStream::Byte(c.g),
                        VertexStream::Byte(c.b),
                        VertexStream::Byte(c.a)};
            // Two triangles, 0-1-2 and 0-2-3, as the stream is drawn without indices.
            out.insert(out.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        }
    }
    // Leaving before Use keeps the program from being compiled in a scene without particles.
    if (alpha_.empty() && additive_.empty()) return;
    shader_.Use();
    shader_.Set("uViewProjection", vp);
    gl.Enable(GL_BLEND);
    // Particles are still hidden by solids if the depth test is on, but do not hide one another.
    gl.DepthMask(GL_FALSE);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Flush(alpha_);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
    Flush(additive_);
}

void ParticleRenderer::Flush(std::vector<Vertex>& verts) {
    stream_.Draw(verts.data(), verts.size());
}

}  // namespace engine::sdl
