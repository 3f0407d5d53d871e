#include "track/FuenteMapaBits.h"

#include <cctype>

namespace {
struct Glifo {
    char c;
    std::uint8_t filas[7];
};
constexpr Glifo kGlifos[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {',', {0, 0, 0, 0, 12, 4, 8}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'-', {0, 0, 0, 31, 0, 0, 0}},
    {'_', {0, 0, 0, 0, 0, 0, 31}},       {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},
    {'=', {0, 0, 31, 0, 31, 0, 0}},      {'+', {0, 4, 4, 31, 4, 4, 0}},
};
constexpr std::uint8_t kBlanco[7] = {0, 0, 0, 0, 0, 0, 0};

// The plain letter of a two-byte UTF-8 Latin-1 letter (second byte), or 0.
char SinAcento(unsigned char b) {
    switch (b) {
        case 0x81:
        case 0xA1:
            return 'A';
        case 0x89:
        case 0xA9:
            return 'E';
        case 0x8D:
        case 0xAD:
            return 'I';
        case 0x93:
        case 0xB3:
            return 'O';
        case 0x9A:
        case 0xBA:
        case 0x9C:
        case 0xBC:
            return 'U';
        case 0x91:
        case 0xB1:
            return 'N';
        default:
            return 0;
    }
}
}  // namespace

const std::uint8_t* FuenteMapaBits::Glifo(char c) {
    for (const auto& g : kGlifos)
        if (g.c == c) return g.filas;
    return kBlanco;
}

std::string FuenteMapaBits::Normalizar(const std::string& texto) {
    std::string out;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(texto[i]);
        if (b == 0xC3 && i + 1 < texto.size()) {
            if (char c = SinAcento(static_cast<unsigned char>(texto[++i]))) out += c;
            continue;
        }
        if (b >= 0x80) continue;
        out += static_cast<char>(std::toupper(b));
    }
    return out;
}
