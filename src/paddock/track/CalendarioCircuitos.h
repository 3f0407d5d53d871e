#pragma once
#include <optional>
#include <string>
#include <vector>

#include "track/EntradaCalendario.h"

// content/circuits/calendar.txt: "SCENE OUTLINE NAME..." per line, one line per race scene 0..47.
class CalendarioCircuitos {
public:
    static std::optional<std::vector<EntradaCalendario>> LeerArchivo(const std::string& ruta,
                                                                     std::string& error);
    static std::optional<std::vector<EntradaCalendario>> LeerTexto(const std::string& texto,
                                                                   const std::string& nombre_archivo,
                                                                   std::string& error);
};
