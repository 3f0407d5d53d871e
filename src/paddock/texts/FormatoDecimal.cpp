#include "texts/FormatoDecimal.h"

#include <array>
#include <charconv>

std::string FormatoDecimal::Texto(double valor) {
    // Seven digits hide the float noise of values such as 8 - 0.3 (7.6999998) and still show
    // every value the menus use exactly.
    std::array<char, 32> buffer{};
    const auto resultado =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::general, 7);
    return std::string(buffer.data(), resultado.ptr);
}
