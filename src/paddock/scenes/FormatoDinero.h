#pragma once
#include <string>

// Money as the menus print it: whole units with grouped thousands ("1,000,000", "-2,500").
class FormatoDinero {
public:
    static std::string Miles(long long cantidad);
};
