#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/sdl/GlShader.h"
#include "platform/sdl/VertexStream.h"

namespace engine::sdl {

// Collects 2D triangles in screen pixels (origin bottom left) and draws them in as few calls as the
// texture changes allow (the interface page holds nearly everything, so usually one).
class SpriteBatch {
public:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    bool Init(std::string& error);
    void Begin(int width, int height);
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c,
              GLuint texture);
    // A quad with free corners (bottom left, bottom right, top right, top left): turned pictures.
    void Quad(const float (&xy)[8], float u0, float v0, float u1, float v1, const Color& c, GLuint texture);
    // A triangle fan around (cx, cy) for radial fills; `points` are (x, y, u, v) quadruples.
    void Fan(float cx, float cy, float cu, float cv, const std::vector<float>& points, const Color& c,
             GLuint texture);
    void Scissor(bool on, int x = 0, int y = 0, int w = 0, int h = 0);
    void End();
    int drawCalls() const { return draw_calls_; }

private:
    void Use(GLuint texture);
    void Push(float x, float y, float u, float v, const Color& c);
    void Flush();
    GlShader shader_;
    VertexStream stream_;
    std::vector<Vertex> verts_;
    GLuint texture_ = 0;
    int draw_calls_ = 0;
};

}  // namespace engine::sdl
