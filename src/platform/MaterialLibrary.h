#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Material.h"

namespace engine {

// Shared materials by resource path ("MaterialesPlayer/MaterialCarroceriaPlayerCoche_0").
class MaterialLibrary {
public:
    static void Add(const std::string& path, Material material);
    // The shared material, or null when no such resource exists.
    static std::shared_ptr<Material> Find(const std::string& path);
    // The shared material, made with default values when it did not exist.
    static std::shared_ptr<Material> Get(const std::string& path);

private:
    static std::map<std::string, std::shared_ptr<Material>>& entries();
};

}  // namespace engine
