#pragma once
#include "ArgumentosTrack.h"

// paddock-track info FILE: length, nodes, corners, DRS zones and pit lane of a circuit.
class ComandoInfo {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
