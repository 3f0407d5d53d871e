#pragma once
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/ParticleRenderer.h"

namespace engine {
class MeshRenderer;
}

namespace engine::sdl {

// Draws the 3D scene through every camera in depth order: the sky, the visible meshes of the
// camera's layers lit by the main light with ambient and fog, then particles.
class SceneRenderer {
public:
    ~SceneRenderer();
    bool Init(GpuCache& cache, std::string& error);
    // Draws into the current framebuffer of the given pixel size.
    void Render(int width, int height);
    int drawnObjects() const { return drawn_; }

private:
    struct Item {
        MeshRenderer* renderer;
        const GpuCache::GpuMesh* mesh;
        Mat4 model;
        float distance;
    };
    void RenderCamera(const Camera& camera, int width, int height);
    void DrawSky(const Camera& camera, const Mat4& view_projection);
    void DrawSkyPicture(const Camera& camera, GLuint texture);
    void CollectItems(const Camera& camera, const Mat4& view_projection, std::vector<Item>& opaque,
                      std::vector<Item>& transparent);
    void SetFrameUniforms(const Camera& camera, const Mat4& view_projection);
    static Vec3 FogParams();
    void DrawItem(const Item& item);

    GpuCache* cache_ = nullptr;
    // Lit programs for each fog mode (0 off .. 3 exponential squared) and one unlit program.
    static constexpr int kUnlit = 4;
    GlShader mesh_shaders_[5];
    int fog_program_ = 0;
    int current_program_ = -1;
    GlShader& Program(int i);
    // The camera's values for the mesh programs, given to each program the first time the camera
    // draws with it: a program no item uses is never compiled.
    struct FrameUniforms {
        Mat4 view_projection;
        Vec3 camera_position;
        Vec3 light_direction;
        Color light_color;
    };
    FrameUniforms frame_{};
    bool uniforms_due_[5] = {};
    void GiveFrameUniforms(GlShader& p) const;
    GlShader sky_shader_;
    GlShader dome_shader_;
    GpuCache::GpuMesh dome_;
    GLuint sky_vao_ = 0, sky_vbo_ = 0;
    ParticleRenderer particles_;
    std::vector<MeshRenderer*> renderers_;
    int drawn_ = 0;
};

}  // namespace engine::sdl
