#pragma once
#include <string>

// Numbers as the menus print them: the shortest form with up to seven significant digits and a
// point as decimal mark, whatever the system locale ("7.8", "8", "0.2").
class FormatoDecimal {
public:
    FormatoDecimal() = delete;

    static std::string Texto(double valor);
};
