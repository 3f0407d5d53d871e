#pragma once
#include <string_view>

// Checks on the texts of the text tables, usable at compile time so a bad row stops the build.
class ValidacionTexto {
public:
    ValidacionTexto() = delete;

    // Well-formed UTF-8: no stray continuation bytes, no truncated, overlong or surrogate
    // sequences, nothing above U+10FFFF. The labels would otherwise draw garbage.
    static constexpr bool EsUtf8Valido(std::string_view texto) {
        std::size_t i = 0;
        while (i < texto.size()) {
            const unsigned char c = static_cast<unsigned char>(texto[i]);
            std::size_t longitud = 0;
            char32_t punto = 0;
            if (c < 0x80) {
                ++i;
                continue;
            } else if ((c & 0xE0) == 0xC0) {
                longitud = 2;
                punto = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                longitud = 3;
                punto = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                longitud = 4;
                punto = c & 0x07;
            } else {
                return false;
            }
            if (i + longitud > texto.size()) return false;
            for (std::size_t k = 1; k < longitud; ++k) {
                const unsigned char siguiente = static_cast<unsigned char>(texto[i + k]);
                if ((siguiente & 0xC0) != 0x80) return false;
                punto = (punto << 6) | (siguiente & 0x3F);
            }
            constexpr char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
            if (punto < minimo[longitud] || punto > 0x10FFFF) return false;
            if (punto >= 0xD800 && punto <= 0xDFFF) return false;
            i += longitud;
        }
        return true;
    }

    // A row of a table must carry a text in each language.
    static constexpr bool EsTextoValido(std::string_view texto) {
        return !texto.empty() && EsUtf8Valido(texto);
    }
};
