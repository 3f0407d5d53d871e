#pragma once
#include <string>
#include <vector>

// paddock-track info FILE: length, nodes, corners, DRS zones and pit lane of a circuit.
class ComandoInfo {
public:
    static int Ejecutar(const std::vector<std::string>& args);
};
