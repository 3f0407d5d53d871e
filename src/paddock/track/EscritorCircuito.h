#pragma once
#include <string>

#include "track/CircuitoArchivo.h"

// Writes a circuit in the text format that LectorCircuito reads: one node per line, so a change to
// a circuit shows as a small diff.
class EscritorCircuito {
public:
    static std::string Escribir(const CircuitoArchivo& circuito);
    // Writes the file; false (with a message in `error`) when it cannot be written.
    static bool Guardar(const CircuitoArchivo& circuito, const std::string& ruta, std::string& error);
    static std::string LineaNodo(const NodoCircuito& nodo);
};
