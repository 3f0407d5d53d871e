#pragma once
#include <string>
#include <vector>

// paddock-track generate [--scene N] [--calendar FILE] [--outlines DIR] [--out DIR] [--allow-invalid]
// Builds circuit_NN.txt for every scene of the calendar from its outline, checks each and writes
// the sound ones.
class ComandoGenerar {
public:
    static int Ejecutar(const std::vector<std::string>& args);
};
