#pragma once
#include <string>
#include <vector>

// paddock-track preview FILE --png OUT [--size PIXELS]: a top-down drawing of the circuit.
class ComandoPreview {
public:
    static int Ejecutar(const std::vector<std::string>& args);
};
