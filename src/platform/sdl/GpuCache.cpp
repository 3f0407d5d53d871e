/*
 * Copies meshes and textures to the GPU the first time they are asked for and hands back the
 * stored copy afterwards. Each slot remembers the address of the library object it was made from,
 * and a different address triggers a new upload. Everything here, the destructor included, needs
 * the GL context to be current.
 */
#include "platform/sdl/GpuCache.h"

#include <cstddef>
#include <vector>

#include "platform/MeshLibrary.h"
#include "platform/TextureLibrary.h"

namespace engine::sdl {
namespace {
// Interleaved vertex as the shaders read it: position, normal, uv, colour bytes.
struct PackedVertex {
    // Eight floats and four bytes make 36 bytes with no padding. Normal, uv and colour start at
    // bytes 12, 24 and 32.
    float px, py, pz, nx, ny, nz, u, v;
    std::uint8_t r, g, b, a;
};
std::uint8_t Byte(float v) {
    // Clamps to 0..1, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}
}  // namespace

GpuCache::~GpuCache() {
    // With no GL functions loaded, nothing can have been uploaded.
    if (!gl.DeleteBuffers) return;
    for (auto& [name, slot] : meshes_) FreeMesh(slot.gpu);
    for (auto& [name, slot] : textures_)
        if (slot.id) gl.DeleteTextures(1, &slot.id);
    if (white_) gl.DeleteTextures(1, &white_);
}

void GpuCache::UploadMesh(const Mesh& m, GpuMesh& out) {
    std::vector<PackedVertex> verts;
    verts.reserve(m.vertices.size());
    for (const auto& v : m.vertices)
        verts.push_back({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.u,
                         v.v, Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)});
    // A mesh that already has GL objects keeps them and only its contents are replaced.
    if (!out.vao) {
        gl.GenVertexArrays(1, &out.vao);
        gl.GenBuffers(1, &out.vbo);
        gl.GenBuffers(1, &out.ebo);
    }
    gl.BindVertexArray(out.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, out.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(PackedVertex)), verts.data(),
                  GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; drawing later needs only
    // the vertex array.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.ebo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                  m.indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(offsetof(PackedVertex, px)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(offsetof(PackedVertex, nx)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(offsetof(PackedVertex, u)));
    gl.EnableVertexAttribArray(3);
    // Normalised, so the shader sees byte 255 as 1.0.
    gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<void*>(offsetof(PackedVertex, r)));
    // Unbinding keeps later index buffer bindings from changing this mesh.
    gl.BindVertexArray(0);
    out.count = static_cast<GLsizei>(m.indices.size());
}

void GpuCache::FreeMesh(GpuMesh& m) {
    if (m.vao) gl.DeleteVertexArrays(1, &m.vao);
    if (m.vbo) gl.DeleteBuffers(1, &m.vbo);
    if (m.ebo) gl.DeleteBuffers(1, &m.ebo);
    // Zeroed names make a second call harmless and let UploadMesh create new objects.
    m = {};
}

const GpuCache::GpuMesh* GpuCache::MeshByName(const std::string& name) {
    const Mesh* m = MeshLibrary::Find(name);
    if (!m) return nullptr;
    MeshSlot& slot = meshes_[name];
    if (slot.source != m) {
        UploadMesh(*m, slot.gpu);
        slot.source = m;
    }
    // Map entries do not move, so this pointer survives later insertions.
    return &slot.gpu;
}

GLuint GpuCache::Upload(const Texture& t) {
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t.smooth) {
        // The mipmap filter below needs these levels; without them the texture would be
        // incomplete.
        gl.GenerateMipmap(GL_TEXTURE_2D);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, so a texture without them must set its
        // own.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return id;
}

GLuint GpuCache::TextureByPath(const std::string& path) {
    if (path.empty()) return 0;
    const Texture* t = TextureLibrary::Load(path);
    if (!t) return 0;
    TextureSlot& slot = textures_[path];
    if (slot.source != t) {
        // A replaced picture is uploaded as a new texture, so callers should ask for the id each
        // frame rather than keep it.
        if (slot.id) gl.DeleteTextures(1, &slot.id);
        slot.id = Upload(*t);
        slot.source = t;
    }
    return slot.id;
}

GLuint GpuCache::white() {
    // Made on first use and then shared; the destructor frees it.
    if (!white_) white_ = Upload(Texture(1, 1, Color::White()));
    return white_;
}

}  // namespace engine::sdl
