/*
 * Moves pixels between a Texture and a PNG file, with 8-bit RGBA in memory in both directions.
 * Each call describes the picture in its own png_image and shares no state with other calls.
 */
#include "platform/PngFile.h"

#include <png.h>

namespace engine {

// libpng's simplified interface: the whole picture in one call, no setjmp error handling to get wrong.
bool PngFile::Write(const std::string& path, const Texture& picture, std::string& error) {
    if (picture.empty()) return error = "nothing to write", false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // The second 0 is the row stride: libpng then takes the rows as packed, width * 4 bytes each.
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
        error = "cannot write '" + path + "': " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

std::optional<Texture> PngFile::Read(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read '" + path + "' as PNG";
        return std::nullopt;
    }
    // Must be set between begin and finish: libpng converts whatever the file holds, greyscale or
    // palette included, to this format.
    image.format = PNG_FORMAT_RGBA;
    Texture t(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, t.rgba.data(), 0, nullptr)) {
        error = "cannot decode '" + path + "'";
        png_image_free(&image);
        return std::nullopt;
    }
    return t;
}

}  // namespace engine
