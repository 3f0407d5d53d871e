#pragma once
#include <string>

// Numbers as the menus print them: the shortest form with up to seven significant digits and a
// point as decimal mark, whatever the system locale ("7.8", "8", "0.2").
class FormatoNumero {
public:
    FormatoNumero() = delete;

    static std::string Decimal(double valor);
};
