#include "platform/sdl/VertexStream.h"

namespace engine::sdl {

VertexStream::~VertexStream() {
    if (vao_ && gl.DeleteVertexArrays) gl.DeleteVertexArrays(1, &vao_);
    if (vbo_ && gl.DeleteBuffers) gl.DeleteBuffers(1, &vbo_);
}

void VertexStream::Init(std::size_t vertex_size, std::initializer_list<Attribute> attributes) {
    vertex_size_ = vertex_size;
    gl.GenVertexArrays(1, &vao_);
    gl.GenBuffers(1, &vbo_);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto stride = static_cast<GLsizei>(vertex_size);
    for (const Attribute& a : attributes) {
        gl.EnableVertexAttribArray(a.location);
        GLboolean normalized = a.type == GL_FLOAT ? GL_FALSE : GL_TRUE;
        gl.VertexAttribPointer(a.location, a.components, a.type, normalized, stride,
                               reinterpret_cast<void*>(a.offset));
    }
    gl.BindVertexArray(0);
}

void VertexStream::Draw(const void* vertices, std::size_t count) {
    if (count == 0) return;
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::size_t bytes = count * vertex_size_;
    if (bytes > capacity_) {
        capacity_ = bytes + bytes / 2;
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

}  // namespace engine::sdl
