/*
 * Keeps one process-wide table of shared materials by path. Get fills an absent entry with
 * defaults and Add writes into an object already present, so code may fetch a material before its
 * values are added and still receive them.
 */
#include "platform/MaterialLibrary.h"

namespace engine {

std::map<std::string, std::shared_ptr<Material>>& MaterialLibrary::entries() {
    static std::map<std::string, std::shared_ptr<Material>> all;
    return all;
}

void MaterialLibrary::Add(const std::string& path, Material material) {
    auto& slot = entries()[path];
    // Keep the shared object so renderers that already hold it see the new values.
    if (slot)
        *slot = std::move(material);
    else
        slot = std::make_shared<Material>(std::move(material));
}

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& path) {
    // Looking up with find leaves no empty slot behind for an unknown path.
    auto it = entries().find(path);
    return it == entries().end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& path) {
    auto& slot = entries()[path];
    if (!slot) slot = std::make_shared<Material>();
    return slot;
}

}  // namespace engine
