#pragma once
#include <map>
#include <string>

#include "platform/Mesh.h"
#include "platform/Texture.h"
#include "platform/sdl/GlApi.h"

namespace engine::sdl {

// GPU copies of library meshes and pictures, made on first draw and kept while the library object
// lives at the same address (a replaced mesh or picture is uploaded again).
class GpuCache {
public:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh* MeshByName(const std::string& name);
    // The texture of a resource path, or 0 when the library has no such picture.
    GLuint TextureByPath(const std::string& path);
    GLuint Upload(const Texture& t);
    GLuint white();

    static void UploadMesh(const Mesh& m, GpuMesh& out);
    static void FreeMesh(GpuMesh& m);

private:
    struct MeshSlot {
        const Mesh* source = nullptr;
        GpuMesh gpu;
    };
    struct TextureSlot {
        const Texture* source = nullptr;
        GLuint id = 0;
    };
    std::map<std::string, MeshSlot> meshes_;
    std::map<std::string, TextureSlot> textures_;
    GLuint white_ = 0;
};

}  // namespace engine::sdl
