#pragma once
#include <string>

// Whole amounts with grouped thousands, as the money screens print them ("12,500", "-3,000").
class FormatoMiles {
public:
    static std::string Formatear(int valor);
};
