#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Material.h"

namespace engine {

// Draws a mesh of the MeshLibrary at its object's transform with a material. Each renderer starts
// with a material of its own; UseSharedMaterial points it at a library material instead.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::string mesh_name, Color color = Color::White()) : mesh(std::move(mesh_name)) {
        material->color = color;
    }

    std::string mesh;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    bool visible = true;

    void UseSharedMaterial(const std::string& path);
    // Drawn this frame: visible, enabled and on an active object.
    bool shown() const { return visible && isActiveAndEnabled(); }
};

}  // namespace engine
