#include "platform/sdl/SpriteBatch.h"

#include <cstddef>

#include "platform/sdl/Shaders.h"
#include "platform/sdl/StreamBuffer.h"

namespace engine::sdl {
namespace {
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}  // namespace

SpriteBatch::~SpriteBatch() {
    if (vao_ && gl.DeleteVertexArrays) gl.DeleteVertexArrays(1, &vao_);
    if (vbo_ && gl.DeleteBuffers) gl.DeleteBuffers(1, &vbo_);
}

bool SpriteBatch::Init(std::string& error) {
    if (!shader_.Build(Shaders::kUiVertex, Shaders::kUiFragment, {"aPosition", "aUv", "aColor"}, error)) return false;
    gl.GenVertexArrays(1, &vao_);
    gl.GenBuffers(1, &vbo_);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    gl.BindVertexArray(0);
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
    verts_.push_back({x, y, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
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
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    UploadStream(verts_.data(), verts_.size() * sizeof(Vertex), capacity_);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
    ++draw_calls_;
    verts_.clear();
}

void SpriteBatch::End() {
    Flush();
    gl.BindVertexArray(0);
}

}  // namespace engine::sdl
