#pragma once
#include "ArgumentosTrack.h"

// paddock-track preview FILE... --png OUT [--size PIXELS]: a top-down drawing of the circuit, or a
// sheet of drawings side by side when several files are named.
class ComandoPreview {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
