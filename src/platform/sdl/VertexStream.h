#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/sdl/GlApi.h"

namespace engine::sdl {

// A vertex array for vertices rebuilt every frame (sprites, particles): the attribute layout is set
// once, and the buffer grows only when the vertices no longer fit, because reallocating every frame
// costs the software driver fresh pages each time.
class VertexStream {
public:
    // One attribute: its location in the shader, component count and type, at `offset` in a vertex.
    struct Attribute {
        GLuint location;
        GLint components;
        GLenum type;
        std::size_t offset;
    };

    ~VertexStream();
    // Float attributes are taken as they are, byte attributes (colours) as 0..1.
    void Init(std::size_t vertex_size, std::initializer_list<Attribute> attributes);
    // Uploads `count` vertices and draws them as triangles.
    void Draw(const void* vertices, std::size_t count);

    // A colour channel 0..1 as the byte a vertex carries.
    static std::uint8_t Byte(float v) {
        return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
    }

private:
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t vertex_size_ = 0;
    std::size_t capacity_ = 0;  // bytes the buffer holds
};

}  // namespace engine::sdl
