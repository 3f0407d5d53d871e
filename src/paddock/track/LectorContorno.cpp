#include "track/LectorContorno.h"

#include <filesystem>
#include <vector>

#include "track/LectorLineas.h"
#include "track/ReglasCircuito.h"

namespace {

bool Real(const std::string& s, float& v) {
    return LectorLineas::Real(s, v);
}

bool Entero(const std::string& s, int& v) {
    return LectorLineas::Entero(s, v);
}

bool Clave(const std::vector<std::string>& w, ContornoCircuito& c) {
    if (w.size() != 2) return false;
    const std::string& k = w[0];
    if (k == "km") return Real(w[1], c.km) && c.km > 0;
    if (k == "nodos")
        return Entero(w[1], c.nodos) && c.nodos >= 0 && c.nodos <= ReglasCircuito::kLineasSeccionMaximo;
    if (k == "drs") return Entero(w[1], c.drs) && c.drs >= 0;
    if (k == "entrada_pitlane") return Entero(w[1], c.entrada_pitlane) && c.entrada_pitlane >= 0;
    if (k == "separacion_pitlane") return Real(w[1], c.separacion_pitlane) && c.separacion_pitlane > 0;
    if (k == "radio") return Real(w[1], c.radio_defecto) && c.radio_defecto > 0;
    if (k == "cruces") return Entero(w[1], c.cruces) && c.cruces >= 0;
    return false;
}

// "lado_pitlane izquierda|derecha"; false for any other value.
bool Lado(const std::vector<std::string>& w, ContornoCircuito& c) {
    std::optional<LadoPitlane> lado = w.size() == 2 ? LeerLadoPitlane(w[1]) : std::nullopt;
    if (lado) c.lado_pitlane = *lado;
    return lado.has_value();
}

}  // namespace

std::optional<ContornoCircuito> LectorContorno::LeerTexto(const std::string& texto,
                                                          const std::string& nombre_archivo,
                                                          std::string& error) {
    ContornoCircuito c;
    c.id = std::filesystem::path(nombre_archivo).stem().string();
    LectorLineas lineas(texto, nombre_archivo, LectorLineas::Comentarios::desde_almohadilla);
    bool puntos = false;
    while (lineas.Siguiente()) {
        const std::vector<std::string>& w = lineas.palabras();
        auto fallo = [&](const std::string& que) {
            error = lineas.Mensaje(que);
            return std::nullopt;
        };
        if (!puntos) {
            if (w.size() == 1 && w[0] == "puntos") {
                puntos = true;
                continue;
            }
            bool lado = w[0] == "lado_pitlane";
            if (lado && !Lado(w, c))
                return fallo("lado_pitlane is izquierda or derecha (the side of the direction of travel): '" +
                             lineas.linea() + "'");
            if (!lado && !Clave(w, c)) return fallo("bad line '" + lineas.linea() + "'");
            continue;
        }
        VerticeContorno v;
        if ((w.size() != 2 && w.size() != 3) || !Real(w[0], v.x) || !Real(w[1], v.y) ||
            (w.size() == 3 && (!Real(w[2], v.radio) || v.radio <= 0)))
            return fallo("a point is 'x y [radius]': '" + lineas.linea() + "'");
        c.vertices.push_back(v);
    }
    if (c.vertices.size() < 4) {
        error = nombre_archivo + ": an outline needs at least 4 points after 'puntos'";
        return std::nullopt;
    }
    return c;
}

std::optional<ContornoCircuito> LectorContorno::LeerArchivo(const std::string& ruta, std::string& error) {
    std::optional<std::string> texto = LectorLineas::LeerArchivo(ruta, error);
    if (!texto) return std::nullopt;
    return LeerTexto(*texto, ruta, error);
}
