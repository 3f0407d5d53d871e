#pragma once
#include <string>

namespace engine::sdl {

// Finds the interface font. By default DejaVu Sans (Debian's fonts-dejavu-core) through fontconfig;
// a choice (the --font option or the PADDOCK_FONT variable) may be a file path or a family name.
class FontLocator {
public:
    // The file of the regular or bold face for `choice` (empty = the default family); empty when
    // nothing suitable is installed.
    static std::string Find(const std::string& choice, bool bold);
    // The choice in force: `option` when set, else PADDOCK_FONT, else empty.
    static std::string Choice(const std::string& option);
    // Whether `file` opens as a font face.
    static bool Loadable(const std::string& file);
};

}  // namespace engine::sdl
