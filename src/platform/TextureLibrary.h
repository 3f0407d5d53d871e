#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace engine {

// Pictures by resource path ("TexturasCoches/TexturasF1/Textura_3", "Iconos/Neumatico_0"). Painters
// register a function per path that draws the picture on first use; Load gives null for a path that
// has no picture, so callers can leave an entry empty as the rules ask.
class TextureLibrary {
public:
    using Painter = std::function<Texture()>;

    static void Add(const std::string& path, Texture texture);
    static void Register(const std::string& path, Painter painter);
    static bool Has(const std::string& path);
    static const Texture* Load(const std::string& path);
    static std::vector<std::string> Paths();

private:
    struct Entry {
        Painter painter;
        std::unique_ptr<Texture> texture;
    };
    static std::map<std::string, Entry>& entries();
};

}  // namespace engine
