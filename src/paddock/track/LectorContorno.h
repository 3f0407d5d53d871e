#pragma once
#include <optional>
#include <string>

#include "track/ContornoCircuito.h"

// Reads an outline file: "clave valor" lines, then "puntos" and one "x y [radio]" line per vertex.
class LectorContorno {
public:
    static std::optional<ContornoCircuito> LeerTexto(const std::string& texto,
                                                     const std::string& nombre_archivo, std::string& error);
    static std::optional<ContornoCircuito> LeerArchivo(const std::string& ruta, std::string& error);
};
