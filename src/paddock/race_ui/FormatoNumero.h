#pragma once
#include <string>

// The number formats the interface prints.
class FormatoNumero {
public:
    // The general form of the menus' FormatoDecimal: up to seven significant digits, no trailing
    // zeros (190, 2.45, 2.2).
    static std::string General(double valor);
    // Fixed decimals, a half rounded away from zero (-0.25 with one decimal reads -0.3).
    static std::string Fijo(double valor, int decimales);
    // Rounded to one decimal, a half to the even digit, then in the general form (2.25 reads 2.2).
    static std::string UnDecimalPar(double valor);
};
