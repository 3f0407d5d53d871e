#pragma once
#include <cstddef>

#include "platform/sdl/GlApi.h"

namespace engine::sdl {

// Sends per-frame vertices to the bound array buffer, growing its storage only when they no longer
// fit: reallocating every frame costs the software driver fresh pages each time.
inline void UploadStream(const void* data, std::size_t bytes, std::size_t& capacity) {
    if (bytes > capacity) {
        capacity = bytes + bytes / 2;
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::sdl
