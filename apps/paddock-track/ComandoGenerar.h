#pragma once
#include "ArgumentosTrack.h"

// paddock-track generate [--scene N] [--calendar FILE] [--outlines DIR] [--out DIR] [--allow-invalid]
// Builds circuit_NN.txt for every scene of the calendar from its outline, checks each and writes
// the sound ones.
class ComandoGenerar {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
