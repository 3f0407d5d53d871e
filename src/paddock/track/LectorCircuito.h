#pragma once
#include <optional>
#include <string>

#include "track/CircuitoArchivo.h"

// Reads the circuit text format. The reader checks the syntax only (every line, every number, the
// section counts); whether the circuit makes sense is ValidadorCircuito's job.
class LectorCircuito {
public:
    // `nombre_archivo` names the source in messages. On bad input returns nothing and sets `error`
    // to "FILE:LINE: what is wrong".
    static std::optional<CircuitoArchivo> LeerTexto(const std::string& texto,
                                                    const std::string& nombre_archivo, std::string& error);
    static std::optional<CircuitoArchivo> LeerArchivo(const std::string& ruta, std::string& error);
};
