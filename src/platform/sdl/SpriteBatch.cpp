#include "platform/sdl/SpriteBatch.h"

#include <cstddef>

#include "platform/sdl/Shaders.h"

namespace engine::sdl {

bool SpriteBatch::Init(std::string& error) {
    if (!shader_.Build(Shaders::kUiVertex, Shaders::kUiFragment, {"aPosition", "aUv", "aColor"}, error))
        return false;
    stream_.Init(sizeof(Vertex), {{0, 2, GL_FLOAT, offsetof(Vertex, x)},
                                  {1, 2, GL_FLOAT, offsetof(Vertex, u)},
                                  {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, r)}});
    return true;
}

void SpriteBatch::Begin(int width, int height) {
    draw_calls_ = 0;
    gl.Viewport(0, 0, width, height);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uScreen", static_cast<float>(width), static_cast<float>(height));
    shader_.Set("uTexture", 0);
    gl.ActiveTexture(GL_TEXTURE0);
    texture_ = 0;
}

void SpriteBatch::Use(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void SpriteBatch::Push(float x, float y, float u, float v, const Color& c) {
    verts_.push_back({x, y, u, v, VertexStream::Byte(c.r), VertexStream::Byte(c.g), VertexStream::Byte(c.b),
                      VertexStream::Byte(c.a)});
}

void SpriteBatch::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       const Color& c, GLuint texture) {
    if (c.a <= 0) return;
    Use(texture);
    Push(x0, y0, u0, v0, c);
    Push(x1, y0, u1, v0, c);
    Push(x1, y1, u1, v1, c);
    Push(x0, y0, u0, v0, c);
    Push(x1, y1, u1, v1, c);
    Push(x0, y1, u0, v1, c);
}

void SpriteBatch::Quad(const float (&xy)[8], float u0, float v0, float u1, float v1, const Color& c,
                       GLuint texture) {
    if (c.a <= 0) return;
    Use(texture);
    Push(xy[0], xy[1], u0, v0, c);
    Push(xy[2], xy[3], u1, v0, c);
    Push(xy[4], xy[5], u1, v1, c);
    Push(xy[0], xy[1], u0, v0, c);
    Push(xy[4], xy[5], u1, v1, c);
    Push(xy[6], xy[7], u0, v1, c);
}

void SpriteBatch::Fan(float cx, float cy, float cu, float cv, const std::vector<float>& p, const Color& c,
                      GLuint texture) {
    if (c.a <= 0 || p.size() < 8) return;
    Use(texture);
    for (std::size_t i = 0; i + 7 < p.size(); i += 4) {
        Push(cx, cy, cu, cv, c);
        Push(p[i], p[i + 1], p[i + 2], p[i + 3], c);
        Push(p[i + 4], p[i + 5], p[i + 6], p[i + 7], c);
    }
}

void SpriteBatch::Scissor(bool on, int x, int y, int w, int h) {
    Flush();
    if (on) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(x, y, w, h);
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
}

void SpriteBatch::Flush() {
    if (verts_.empty()) return;
    gl.BindTexture(GL_TEXTURE_2D, texture_);
    stream_.Draw(verts_.data(), verts_.size());
    ++draw_calls_;
    verts_.clear();
}

void SpriteBatch::End() {
    Flush();
    gl.BindVertexArray(0);
}

}  // namespace engine::sdl
