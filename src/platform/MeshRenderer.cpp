/*
 * Swaps the renderer's current material for the library's shared one, created if absent.
 */
#include "platform/MeshRenderer.h"

#include "platform/MaterialLibrary.h"

namespace engine {

void MeshRenderer::UseSharedMaterial(const std::string& path) {
    material = MaterialLibrary::Get(path);
}

}  // namespace engine
