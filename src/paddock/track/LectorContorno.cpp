#include "track/LectorContorno.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool Real(const std::string& s, float& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc{} && p == end && std::isfinite(v);
}

bool Entero(const std::string& s, int& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc{} && p == end;
}

bool Clave(const std::vector<std::string>& w, ContornoCircuito& c) {
    if (w.size() != 2) return false;
    const std::string& k = w[0];
    if (k == "km") return Real(w[1], c.km) && c.km > 0;
    if (k == "nodos") return Entero(w[1], c.nodos) && c.nodos >= 0;
    if (k == "drs") return Entero(w[1], c.drs) && c.drs >= 0;
    if (k == "entrada_pitlane") return Entero(w[1], c.entrada_pitlane) && c.entrada_pitlane >= 0;
    if (k == "separacion_pitlane") return Real(w[1], c.separacion_pitlane) && c.separacion_pitlane > 0;
    if (k == "radio") return Real(w[1], c.radio_defecto) && c.radio_defecto > 0;
    if (k == "cruces") return Entero(w[1], c.cruces) && c.cruces >= 0;
    return false;
}

}  // namespace

std::optional<ContornoCircuito> LectorContorno::LeerTexto(const std::string& texto,
                                                          const std::string& nombre_archivo,
                                                          std::string& error) {
    ContornoCircuito c;
    c.id = std::filesystem::path(nombre_archivo).stem().string();
    std::istringstream in(texto);
    bool puntos = false;
    int numero = 0;
    for (std::string linea; std::getline(in, linea);) {
        ++numero;
        if (std::size_t h = linea.find('#'); h != std::string::npos) linea.erase(h);
        std::istringstream ws(linea);
        std::vector<std::string> w;
        for (std::string p; ws >> p;) w.push_back(p);
        if (w.empty()) continue;
        auto fallo = [&](const std::string& que) {
            error = nombre_archivo + ":" + std::to_string(numero) + ": " + que;
            return std::nullopt;
        };
        if (!puntos) {
            if (w.size() == 1 && w[0] == "puntos") {
                puntos = true;
                continue;
            }
            if (!Clave(w, c)) return fallo("bad line '" + linea + "'");
            continue;
        }
        VerticeContorno v;
        if ((w.size() != 2 && w.size() != 3) || !Real(w[0], v.x) || !Real(w[1], v.y) ||
            (w.size() == 3 && (!Real(w[2], v.radio) || v.radio <= 0)))
            return fallo("a point is 'x y [radius]': '" + linea + "'");
        c.vertices.push_back(v);
    }
    if (c.vertices.size() < 4) {
        error = nombre_archivo + ": an outline needs at least 4 points after 'puntos'";
        return std::nullopt;
    }
    return c;
}

std::optional<ContornoCircuito> LectorContorno::LeerArchivo(const std::string& ruta, std::string& error) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        error = ruta + ": cannot open the file";
        return std::nullopt;
    }
    std::ostringstream s;
    s << f.rdbuf();
    return LeerTexto(s.str(), ruta, error);
}
