#pragma once
#include <string>

#include "platform/Texture.h"

struct CircuitoArchivo;

// The small outline of a circuit on its training button: the lap drawn from the circuit file's
// nodes as a light line with a dark edge, the start line marked, on a clear background.
// Registered as "Circuitos/Contorno_<n>" for race scene n; each file is read the first time its
// picture is drawn, and a file that cannot be read gives a plain ring instead.
class DibujosContornosCircuitos {
public:
    static constexpr int kAncho = 240;
    static constexpr int kAlto = 150;

    static std::string Ruta(int escena);
    static engine::Texture Dibujar(const CircuitoArchivo& circuito);
    static engine::Texture SinCircuito();
    static void Registrar();
};
