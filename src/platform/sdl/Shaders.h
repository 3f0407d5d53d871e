#pragma once

namespace engine::sdl {

// Shader sources, written to the common ground of GLSL 3.30 and GLSL ES 3.00.
struct Shaders {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    static const char* const kSkyDomeVertex;
    static const char* const kSkyDomeFragment;
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace engine::sdl
