#pragma once
#include <cstdint>
#include <string>

// A 5x7 dot font for labels on the circuit previews. Letters with accents are drawn without them.
class FuenteMapaBits {
public:
    static constexpr int kAncho = 5;
    static constexpr int kAlto = 7;
    // Seven rows of five bits (bit 4 is the leftmost dot) for one character; blank for unknown ones.
    static const std::uint8_t* Glifo(char c);
    // The text in the characters the font has: upper case, accents dropped from UTF-8 letters.
    static std::string Normalizar(const std::string& texto);
};
