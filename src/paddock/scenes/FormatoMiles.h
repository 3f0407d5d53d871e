#pragma once
#include <string>

// Money as the menus print it: whole units with a comma between groups of three digits
// ("30,000", "-1,250", "0").
class FormatoMiles {
public:
    FormatoMiles() = delete;

    static std::string Texto(long long valor);
};
