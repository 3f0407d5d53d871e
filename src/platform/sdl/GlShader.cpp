/*
 * Compiles and links a vertex and fragment pair into one GL program, at once through Build or
 * later through BuildOnFirstUse, whose first Use runs BuildDeferred. Both ways end in Link.
 * SetEmbedded has to come before that point, because Link picks the version line, and a GL context
 * has to be current.
 */
#include "platform/sdl/GlShader.h"

#include "platform/Log.h"

namespace engine::sdl {
namespace {
// Returns 0 with the driver's log in `error` on failure; the failed shader is deleted here, so the
// caller has nothing to free.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = gl.CreateShader(kind);
    const char* text = source.c_str();
    gl.ShaderSource(s, 1, &text, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlShader::~GlShader() {
    if (program_ && gl.DeleteProgram) gl.DeleteProgram(program_);
}

bool GlShader::Build(const char* vertex, const char* fragment, std::initializer_list<const char*> attributes,
                     std::string& error, const std::string& defines) {
    return Link(vertex, fragment, std::vector<const char*>(attributes), error, defines);
}

void GlShader::BuildOnFirstUse(const char* vertex, const char* fragment, std::vector<const char*> attributes,
                               std::string defines) {
    // The sources and attribute names are kept as pointers, so their text has to live until the
    // first Use; only the defines are copied.
    deferred_ = true;
    vertex_ = vertex;
    fragment_ = fragment;
    attributes_ = std::move(attributes);
    defines_ = std::move(defines);
}

void GlShader::BuildDeferred() {
    // Cleared before linking, so a program that fails is not compiled again on every Use.
    deferred_ = false;
    std::string error;
    if (!Link(vertex_, fragment_, attributes_, error, defines_)) Log::Error("shader: " + error);
}

bool GlShader::Link(const char* vertex, const char* fragment, const std::vector<const char*>& attributes,
                    std::string& error, const std::string& defines) {
    std::string head =
        (gles_ ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n") + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    GLuint index = 0;
    // Locations take effect at the link, so they are bound before it.
    for (const char* a : attributes) gl.BindAttribLocation(program_, index++, a);
    gl.LinkProgram(program_);
    // GL keeps attached shaders until the program goes, so they can be given up here whether or
    // not the link worked.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        return false;
    }
    return true;
}

}  // namespace engine::sdl
