#include "platform/TextureLibrary.h"

namespace engine {

std::map<std::string, TextureLibrary::Entry>& TextureLibrary::entries() {
    static std::map<std::string, Entry> all;
    return all;
}

void TextureLibrary::Add(const std::string& path, Texture texture) {
    Entry& e = entries()[path];
    e.painter = nullptr;
    e.texture = std::make_unique<Texture>(std::move(texture));
}

void TextureLibrary::Register(const std::string& path, Painter painter) {
    Entry& e = entries()[path];
    e.painter = std::move(painter);
    e.texture.reset();
}

bool TextureLibrary::Has(const std::string& path) {
    return entries().contains(path);
}

const Texture* TextureLibrary::Load(const std::string& path) {
    auto it = entries().find(path);
    if (it == entries().end()) return nullptr;
    Entry& e = it->second;
    if (!e.texture && e.painter) e.texture = std::make_unique<Texture>(e.painter());
    return e.texture && !e.texture->empty() ? e.texture.get() : nullptr;
}

std::vector<std::string> TextureLibrary::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, e] : entries()) out.push_back(path);
    return out;
}

}  // namespace engine
