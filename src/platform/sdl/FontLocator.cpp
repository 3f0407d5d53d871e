/*
 * Turns a font choice into a font file path. A choice containing a slash is checked on disk, and
 * any other goes to fontconfig as a family name. An empty path is the failure signal throughout,
 * so callers test for it instead of catching an error.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {
namespace {
std::string Query(const std::string& family, bool bold) {
    if (!FcInit()) return {};
    std::string pattern_text = family + (bold ? ":bold" : ":regular");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text.c_str()));
    if (!pattern) return {};
    // Matching expects both substitutions first: the configured aliases, then defaults for
    // whatever the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig picks the nearest font it has, so the file may belong to another family than the
    // one asked for.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into path before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}
}  // namespace

std::string FontLocator::Choice(const std::string& option) {
    if (!option.empty()) return option;
    const char* env = std::getenv("PADDOCK_FONT");
    return env ? env : "";
}

std::string FontLocator::Find(const std::string& choice, bool bold) {
    // A path ignores the weight: regular and bold then get the same file.
    if (choice.find('/') != std::string::npos)
        return std::filesystem::exists(choice) ? choice : std::string{};
    return Query(choice.empty() ? "DejaVu Sans" : choice, bold);
}

bool FontLocator::Loadable(const std::string& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Face(library, file.c_str(), 0, &face) == 0;
    if (ok) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace engine::sdl
