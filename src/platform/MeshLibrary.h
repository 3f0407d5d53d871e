#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mesh.h"

namespace engine {

// Meshes by name. Builders register either a finished mesh or a function that builds it the first
// time someone asks, so headless runs never pay for geometry they do not draw. The primitives
// "Cube", "Sphere", "Cylinder", "Plane" and "Quad" are always there.
class MeshLibrary {
public:
    using Builder = std::function<Mesh()>;

    static void Add(const std::string& name, Mesh mesh);
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // The mesh of that name, built on first use; null when there is none.
    static const Mesh* Find(const std::string& name);
    static std::vector<std::string> Names();

private:
    struct Entry {
        Builder builder;
        std::unique_ptr<Mesh> mesh;
    };
    static std::map<std::string, Entry>& entries();
};

}  // namespace engine
