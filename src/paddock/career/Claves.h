#pragma once
#include <string>
#include <string_view>
#include <type_traits>

// Builds store keys: fixed text and decimal indices concatenated in order, no leading zeros and no
// separators beyond the text itself ("NivelMejora", 3, "Coche", 2 -> "NivelMejora3Coche2").
class Claves {
public:
    Claves() = delete;

    template <class... Partes>
    static std::string Construir(const Partes&... partes) {
        std::string clave;
        (Anadir(clave, partes), ...);
        return clave;
    }

private:
    static void Anadir(std::string& clave, std::string_view texto) { clave += texto; }
    static void Anadir(std::string& clave, const char* texto) { clave += texto; }
    static void Anadir(std::string& clave, int indice) { clave += std::to_string(indice); }
};
