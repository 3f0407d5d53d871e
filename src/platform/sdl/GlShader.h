#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Mat4.h"
#include "platform/sdl/GlApi.h"

namespace engine::sdl {

// A linked vertex + fragment program. Sources are written without a #version line; the one for the
// running context is put in front, so the same text serves desktop GL 3.3 and GL ES 3.0.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Attribute locations are bound in the order given (0, 1, 2...). Returns false with a message.
    // `defines` ("#define X 1\n" lines) go after the version line of both stages.
    bool Build(const char* vertex, const char* fragment, std::initializer_list<const char*> attributes,
               std::string& error, const std::string& defines = {});
    // Keeps the sources to build the program at its first Use: a program no frame draws with is
    // never compiled, which the software driver makes costly. One that fails says why once and
    // draws nothing.
    void BuildOnFirstUse(const char* vertex, const char* fragment, std::vector<const char*> attributes,
                         std::string defines = {});
    void Use() {
        if (deferred_) BuildDeferred();
        gl.UseProgram(program_);
    }
    GLint Uniform(const char* name) const { return gl.GetUniformLocation(program_, name); }
    void Set(const char* name, int v) const { gl.Uniform1i(Uniform(name), v); }
    void Set(const char* name, float v) const { gl.Uniform1f(Uniform(name), v); }
    void Set(const char* name, float x, float y) const { gl.Uniform2f(Uniform(name), x, y); }
    void Set(const char* name, const Vec3& v) const { gl.Uniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, const Color& c) const { gl.Uniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Mat4& m) const { gl.UniformMatrix4fv(Uniform(name), 1, GL_FALSE, m.m); }

    static void SetEmbedded(bool gles) { gles_ = gles; }

private:
    bool Link(const char* vertex, const char* fragment, const std::vector<const char*>& attributes,
              std::string& error, const std::string& defines);
    void BuildDeferred();

    GLuint program_ = 0;
    // The sources of a program built at its first use.
    bool deferred_ = false;
    const char* vertex_ = nullptr;
    const char* fragment_ = nullptr;
    std::vector<const char*> attributes_;
    std::string defines_;
    static inline bool gles_ = false;
};

}  // namespace engine::sdl
