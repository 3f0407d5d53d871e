#include "track/CalendarioCircuitos.h"

#include <fstream>
#include <set>
#include <sstream>

#include "track/RutasCircuitos.h"

std::optional<std::vector<EntradaCalendario>> CalendarioCircuitos::LeerTexto(const std::string& texto,
                                                                             const std::string& archivo,
                                                                             std::string& error) {
    std::vector<EntradaCalendario> out;
    std::set<int> vistas;
    std::istringstream in(texto);
    int numero = 0;
    for (std::string linea; std::getline(in, linea);) {
        ++numero;
        if (std::size_t h = linea.find('#'); h != std::string::npos) linea.erase(h);
        std::istringstream ws(linea);
        EntradaCalendario e;
        std::string escena;
        if (!(ws >> escena)) continue;
        std::getline(ws >> e.contorno >> std::ws, e.nombre);
        while (!e.nombre.empty() && (e.nombre.back() == ' ' || e.nombre.back() == '\r')) e.nombre.pop_back();
        bool numero_ok = !escena.empty() && escena.find_first_not_of("0123456789") == std::string::npos &&
                         escena.size() < 4;
        if (numero_ok) e.escena = std::stoi(escena);
        if (!numero_ok || e.escena >= RutasCircuitos::kNumeroEscenas || e.contorno.empty() ||
            e.nombre.empty()) {
            error = archivo + ":" + std::to_string(numero) +
                    ": a calendar line is 'SCENE OUTLINE NAME' with SCENE 0..47";
            return std::nullopt;
        }
        if (!vistas.insert(e.escena).second) {
            error = archivo + ":" + std::to_string(numero) + ": scene " + escena + " appears twice";
            return std::nullopt;
        }
        out.push_back(e);
    }
    return out;
}

std::optional<std::vector<EntradaCalendario>> CalendarioCircuitos::LeerArchivo(const std::string& ruta,
                                                                               std::string& error) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        error = ruta + ": cannot open the file";
        return std::nullopt;
    }
    std::ostringstream s;
    s << f.rdbuf();
    return LeerTexto(s.str(), ruta, error);
}
