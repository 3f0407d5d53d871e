/*
 * Fills the shared table by expanding the function list into one lookup per entry, in list order.
 */
#include "platform/sdl/GlApi.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

GlApi gl;

bool GlApi::Load(const char** missing) {
#define PADDOCK_GL_LOAD(type, fn)                                 \
    fn = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #fn)); \
    if (!(fn)) {                                                  \
        if (missing) *missing = "gl" #fn;                         \
        return false;                                             \
    }
    // Returns at the first null address, leaving the entries after it as they were.
    PADDOCK_GL_FUNCTIONS(PADDOCK_GL_LOAD)
#undef PADDOCK_GL_LOAD
    return true;
}

}  // namespace engine::sdl
