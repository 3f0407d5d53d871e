#include "track/CalendarioCircuitos.h"

#include <set>

#include "track/LectorLineas.h"
#include "track/RutasCircuitos.h"

std::optional<std::vector<EntradaCalendario>> CalendarioCircuitos::LeerTexto(const std::string& texto,
                                                                             const std::string& archivo,
                                                                             std::string& error) {
    std::vector<EntradaCalendario> out;
    std::set<int> vistas;
    LectorLineas lineas(texto, archivo, LectorLineas::Comentarios::desde_almohadilla);
    while (lineas.Siguiente()) {
        const std::vector<std::string>& w = lineas.palabras();
        EntradaCalendario e;
        const std::string& escena = w[0];
        if (w.size() >= 2) e.contorno = w[1];
        e.nombre = lineas.Resto(2);
        bool numero_ok = escena.find_first_not_of("0123456789") == std::string::npos && escena.size() < 4;
        if (numero_ok) e.escena = std::stoi(escena);
        if (!numero_ok || e.escena >= RutasCircuitos::kNumeroEscenas || e.contorno.empty() ||
            e.nombre.empty()) {
            error = lineas.Mensaje("a calendar line is 'SCENE OUTLINE NAME' with SCENE 0..47");
            return std::nullopt;
        }
        if (!vistas.insert(e.escena).second) {
            error = lineas.Mensaje("scene " + escena + " appears twice");
            return std::nullopt;
        }
        out.push_back(e);
    }
    return out;
}

std::optional<std::vector<EntradaCalendario>> CalendarioCircuitos::LeerArchivo(const std::string& ruta,
                                                                               std::string& error) {
    std::optional<std::string> texto = LectorLineas::LeerArchivo(ruta, error);
    if (!texto) return std::nullopt;
    return LeerTexto(*texto, ruta, error);
}
