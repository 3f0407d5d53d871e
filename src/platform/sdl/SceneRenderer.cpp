#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderSettings.h"
#include "platform/sdl/Shaders.h"

namespace engine::sdl {
namespace {
// The six clip planes of a view-projection matrix, for sphere tests.
struct Frustum {
    float planes[6][4];
    explicit Frustum(const Mat4& m) {
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 2; ++s) {
                float sign = s == 0 ? 1.0f : -1.0f;
                float* p = planes[i * 2 + s];
                for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + sign * m.at(i, c);
                float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                if (len > 0)
                    for (int c = 0; c < 4; ++c) p[c] /= len;
            }
    }
    bool Sees(const Vec3& c, float r) const {
        for (const auto& p : planes)
            if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
        return true;
    }
};
}  // namespace

SceneRenderer::~SceneRenderer() {
    if (gl.DeleteBuffers) GpuCache::FreeMesh(dome_);
    if (sky_vao_ && gl.DeleteVertexArrays) gl.DeleteVertexArrays(1, &sky_vao_);
    if (sky_vbo_ && gl.DeleteBuffers) gl.DeleteBuffers(1, &sky_vbo_);
}

bool SceneRenderer::Init(GpuCache& cache, std::string& error) {
    cache_ = &cache;
    // The mesh programs differ by their fog and lighting constants only; a scene draws with one or
    // two of them, so each is compiled when first drawn with. The sky's is built now, to find out
    // at once whether the driver compiles this language at all.
    for (int i = 0; i < 5; ++i) {
        std::string defines = i == kUnlit ? "#define UNLIT 1\n#define FOG_MODE 0\n"
                                          : "#define UNLIT 0\n#define FOG_MODE " + std::to_string(i) + "\n";
        mesh_shaders_[i].BuildOnFirstUse(Shaders::kMeshVertex, Shaders::kMeshFragment,
                                         {"aPosition", "aNormal", "aUv", "aColor"}, defines);
    }
    if (!sky_shader_.Build(Shaders::kSkyVertex, Shaders::kSkyFragment, {"aPosition"}, error)) return false;
    dome_shader_.BuildOnFirstUse(Shaders::kSkyDomeVertex, Shaders::kSkyDomeFragment,
                                 {"aPosition", "aNormal", "aUv"});
    Mesh dome = MeshPrimitives::Sphere(1.0f, 32, 16);
    for (auto& v : dome.vertices) v.u = 1.0f - v.u;  // seen from inside: keep the picture the right way round
    GpuCache::UploadMesh(dome, dome_);
    const float tri[] = {-1, -1, 3, -1, -1, 3};
    gl.GenVertexArrays(1, &sky_vao_);
    gl.GenBuffers(1, &sky_vbo_);
    gl.BindVertexArray(sky_vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, sky_vbo_);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.BindVertexArray(0);
    return particles_.Init(error);
}

void SceneRenderer::Render(int width, int height) {
    drawn_ = 0;
    renderers_.clear();
    for (GameObject* o : Engine::Get().AllObjects()) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        for (MeshRenderer* r : o->GetComponents<MeshRenderer>())
            if (r->shown()) renderers_.push_back(r);
    }
    auto cameras = Camera::AllInDrawOrder();
    if (cameras.empty()) {
        gl.Viewport(0, 0, width, height);
        gl.ClearColor(0.07f, 0.09f, 0.12f, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    gl.ClearColor(0.07f, 0.09f, 0.12f, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* c : cameras) RenderCamera(*c, width, height);
    gl.Disable(GL_SCISSOR_TEST);
}

void SceneRenderer::RenderCamera(const Camera& camera, int width, int height) {
    auto r = camera.rect;
    int x = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * static_cast<float>(width)));
    int y = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * static_cast<float>(height)));
    int w =
        static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * static_cast<float>(width))) - x;
    int h =
        static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * static_cast<float>(height))) -
        y;
    if (w <= 0 || h <= 0) return;
    gl.Viewport(x, y, w, h);
    gl.Scissor(x, y, w, h);
    gl.Enable(GL_SCISSOR_TEST);
    gl.DepthMask(GL_TRUE);
    Mat4 vp = camera.ProjectionMatrix() * camera.ViewMatrix();
    switch (camera.clearFlags) {
        case Camera::Clear::Sky:
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;  // the sky fills what is left, below
        case Camera::Clear::SolidColor: {
            Color c = camera.backgroundColor;
            gl.ClearColor(c.r, c.g, c.b, c.a);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly:
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Nothing:
            break;
    }
    std::vector<Item> opaque, transparent;
    CollectItems(camera, vp, opaque, transparent);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.Disable(GL_BLEND);
    SetFrameUniforms(camera, vp);
    // Near surfaces first, so the depth test spares the shading of what they hide.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        int qa = a.renderer->material->renderQueue, qb = b.renderer->material->renderQueue;
        return qa != qb ? qa < qb : a.distance < b.distance;
    });
    for (const Item& i : opaque) DrawItem(i);
    // The sky last among the solids: at the far plane, shaded only where nothing else was drawn.
    if (camera.clearFlags == Camera::Clear::Sky) DrawSky(camera, vp);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    for (const Item& i : transparent) DrawItem(i);
    gl.Disable(GL_CULL_FACE);
    particles_.Draw(camera, vp);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.BindVertexArray(0);
}

void SceneRenderer::DrawSky(const Camera& camera, const Mat4& vp) {
    const SkyMaterial& sky = RenderSettings::skybox;
    gl.Disable(GL_CULL_FACE);
    gl.DepthMask(GL_FALSE);
    if (GLuint tex = cache_->TextureByPath(sky.texture)) {
        DrawSkyPicture(camera, tex);
    } else {
        sky_shader_.Use();
        const Transform& t = camera.transform();
        float half_h = camera.orthographic ? 0.0f : std::tan(camera.fieldOfView * 0.00872665f);
        sky_shader_.Set("uForward", t.forward());
        sky_shader_.Set("uRight", t.right() * (half_h * camera.aspect()));
        sky_shader_.Set("uUp", t.up() * half_h);
        sky_shader_.Set("uTop", sky.top);
        sky_shader_.Set("uHorizon", sky.horizon);
        sky_shader_.Set("uGround", sky.ground);
        gl.BindVertexArray(sky_vao_);
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
    current_program_ = -1;
    (void)vp;
}

void SceneRenderer::DrawSkyPicture(const Camera& camera, GLuint texture) {
    Mat4 rotation_only = Mat4::Rotation(camera.transform().rotation()).Inverse();
    dome_shader_.Use();
    dome_shader_.Set("uRotationProjection", camera.ProjectionMatrix() * rotation_only);
    dome_shader_.Set("uTexture", 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.BindVertexArray(dome_.vao);
    gl.DrawElements(GL_TRIANGLES, dome_.count, GL_UNSIGNED_INT, nullptr);
}

void SceneRenderer::CollectItems(const Camera& camera, const Mat4& vp, std::vector<Item>& opaque,
                                 std::vector<Item>& transparent) {
    Frustum frustum(vp);
    Vec3 eye = camera.transform().position();
    // Objects smaller than about a pixel are skipped (the far wheels of a field of cars).
    float pixels = std::max(1.0f, camera.pixelRect().height);
    float pixel_angle =
        camera.orthographic ? 0.0f : 2.0f * std::tan(camera.fieldOfView * 0.00872665f) / pixels;
    for (MeshRenderer* r : renderers_) {
        if (!camera.DrawsLayer(r->gameObject().layer)) continue;
        const Mesh* mesh = MeshLibrary::Find(r->mesh);
        if (!mesh || mesh->indices.empty()) continue;
        const Transform& t = r->transform();
        Vec3 s = t.lossyScale();
        Mat4 model = Mat4::TRS(t.position(), t.rotation(), s);
        Vec3 centre = model.MultiplyPoint(mesh->boundsCenter);
        float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        float radius = mesh->boundsRadius * scale, distance = Vec3::Distance(centre, eye);
        if (!frustum.Sees(centre, radius)) continue;
        if (radius < distance * pixel_angle * 0.75f) continue;
        const GpuCache::GpuMesh* gpu = cache_->MeshByName(r->mesh);
        Item item{r, gpu, model, distance};
        (r->material && r->material->transparent ? transparent : opaque).push_back(item);
    }
}

GlShader& SceneRenderer::Program(int i) {
    if (i != current_program_) {
        mesh_shaders_[i].Use();
        current_program_ = i;
        if (uniforms_due_[i]) {
            uniforms_due_[i] = false;
            GiveFrameUniforms(mesh_shaders_[i]);
        }
    }
    return mesh_shaders_[i];
}

void SceneRenderer::GiveFrameUniforms(GlShader& p) const {
    p.Set("uViewProjection", frame_.view_projection);
    p.Set("uCameraPosition", frame_.camera_position);
    p.Set("uLightDirection", frame_.light_direction);
    p.Set("uLightColor", frame_.light_color);
    p.Set("uAmbient", RenderSettings::ambientLight);
    p.Set("uFogColor", RenderSettings::fogColor);
    p.Set("uFogParams", FogParams());
    p.Set("uTexture", 0);
}

// Start, end and density; a linear fog gets the inverse of its span in place of the density, so
// that no pixel divides.
Vec3 SceneRenderer::FogParams() {
    float start = RenderSettings::fogStartDistance, end = RenderSettings::fogEndDistance;
    if (RenderSettings::fogMode != RenderSettings::FogMode::Linear)
        return {start, end, RenderSettings::fogDensity};
    return {start, end, 1.0f / std::max(end - start, 0.0001f)};
}

void SceneRenderer::SetFrameUniforms(const Camera& camera, const Mat4& vp) {
    // A view straight from above (a map) has no distance haze.
    bool hazy = RenderSettings::fog && !camera.orthographic;
    fog_program_ = hazy ? 1 + static_cast<int>(RenderSettings::fogMode) : 0;
    Light* light = Light::Main();
    Vec3 dir = light ? light->direction() : Vec3{0.3f, -1, 0.4f}.Normalized();
    Color lc = light ? light->color : Color::White();
    lc.a = light ? light->intensity : 0.8f;
    frame_ = {vp, camera.transform().position(), dir, lc};
    uniforms_due_[fog_program_] = uniforms_due_[kUnlit] = true;
    current_program_ = -1;
    gl.ActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawItem(const Item& item) {
    const Material& m = *item.renderer->material;
    GLuint tex = cache_->TextureByPath(m.mainTexture);
    gl.BindTexture(GL_TEXTURE_2D, tex ? tex : cache_->white());
    GlShader& p = Program(m.unlit ? kUnlit : fog_program_);
    p.Set("uModel", item.model);
    p.Set("uColor", m.color);
    p.Set("uTiling", m.tilingU, m.tilingV);
    gl.BindVertexArray(item.mesh->vao);
    gl.DrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
    ++drawn_;
}

}  // namespace engine::sdl
