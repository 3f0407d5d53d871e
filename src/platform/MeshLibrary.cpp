/*
 * Maps names to meshes that are either stored ready or built by the first Find and then cached.
 * Add and Register each replace whatever the name held, so a pointer from an earlier Find is valid
 * only until then.
 */
#include "platform/MeshLibrary.h"

#include "platform/MeshPrimitives.h"

namespace engine {

std::map<std::string, MeshLibrary::Entry>& MeshLibrary::entries() {
    // The lambda runs once, on first access, so the built-in shapes are in place before Add or
    // Register can override them.
    static std::map<std::string, Entry> all = [] {
        std::map<std::string, Entry> m;
        m["Cube"].builder = [] { return MeshPrimitives::Box({1, 1, 1}); };
        m["Sphere"].builder = [] { return MeshPrimitives::Sphere(0.5f, 16, 12); };
        m["Cylinder"].builder = [] { return MeshPrimitives::Cylinder(0.5f, 1.0f, 20); };
        m["Plane"].builder = [] { return MeshPrimitives::Plane(10, 10); };
        m["Quad"].builder = [] { return MeshPrimitives::Quad(); };
        return m;
    }();
    return all;
}

void MeshLibrary::Add(const std::string& name, Mesh mesh) {
    mesh.RecalculateBounds();
    Entry& e = entries()[name];
    e.builder = nullptr;
    e.mesh = std::make_unique<Mesh>(std::move(mesh));
}

void MeshLibrary::Register(const std::string& name, Builder builder) {
    Entry& e = entries()[name];
    e.builder = std::move(builder);
    e.mesh.reset();
}

bool MeshLibrary::Has(const std::string& name) {
    // True for a registered builder as well, without running it.
    return entries().contains(name);
}

const Mesh* MeshLibrary::Find(const std::string& name) {
    auto it = entries().find(name);
    if (it == entries().end()) return nullptr;
    Entry& e = it->second;
    // The builder stays after the build, but the cached mesh keeps it from running again.
    if (!e.mesh && e.builder) {
        e.mesh = std::make_unique<Mesh>(e.builder());
        e.mesh->RecalculateBounds();
    }
    return e.mesh.get();
}

std::vector<std::string> MeshLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries()) out.push_back(name);
    return out;
}

}  // namespace engine
