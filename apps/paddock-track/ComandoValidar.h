#pragma once
#include "ArgumentosTrack.h"

// paddock-track validate FILE...: one line per broken rule; exit 2 when any file is broken.
class ComandoValidar {
public:
    static int Ejecutar(const ArgumentosTrack& a);
};
