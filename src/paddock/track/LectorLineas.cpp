#include "track/LectorLineas.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* kBlancos = " \t\r\n\f\v";

std::vector<std::string> Partir(const std::string& linea) {
    std::vector<std::string> out;
    std::size_t a = linea.find_first_not_of(kBlancos);
    while (a != std::string::npos) {
        std::size_t b = linea.find_first_of(kBlancos, a);
        out.push_back(linea.substr(a, b == std::string::npos ? std::string::npos : b - a));
        a = b == std::string::npos ? b : linea.find_first_not_of(kBlancos, b);
    }
    return out;
}
}  // namespace

LectorLineas::LectorLineas(const std::string& texto, std::string archivo, Comentarios comentarios)
    : archivo_(std::move(archivo)), comentarios_(comentarios) {
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) lineas_.push_back(std::move(l));
}

std::optional<std::string> LectorLineas::LeerArchivo(const std::string& ruta, std::string& error) {
    std::error_code ec;
    std::ifstream f(ruta, std::ios::binary);
    if (!f || std::filesystem::is_directory(ruta, ec)) {
        error = ruta + ": cannot open the file";
        return std::nullopt;
    }
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) {
        error = ruta + ": cannot read the file";
        return std::nullopt;
    }
    return s.str();
}

bool LectorLineas::Siguiente() {
    while (pos_ < lineas_.size()) {
        linea_ = lineas_[pos_++];
        if (!linea_.empty() && linea_.back() == '\r') linea_.pop_back();
        if (comentarios_ == Comentarios::desde_almohadilla) {
            if (std::size_t h = linea_.find('#'); h != std::string::npos) linea_.erase(h);
        }
        palabras_ = Partir(linea_);
        if (palabras_.empty()) continue;
        if (comentarios_ == Comentarios::linea_entera && palabras_[0][0] == '#') continue;
        return true;
    }
    palabras_.clear();
    return false;
}

std::string LectorLineas::Resto(std::size_t saltadas) const {
    std::size_t a = linea_.find_first_not_of(kBlancos);
    for (std::size_t k = 0; k < saltadas && a != std::string::npos; ++k) {
        a = linea_.find_first_of(kBlancos, a);
        if (a != std::string::npos) a = linea_.find_first_not_of(kBlancos, a);
    }
    if (a == std::string::npos) return "";
    std::size_t b = linea_.find_last_not_of(kBlancos);
    return linea_.substr(a, b - a + 1);
}

std::string LectorLineas::Mensaje(const std::string& que) const {
    return archivo_ + ":" + std::to_string(numero()) + ": " + que;
}

bool LectorLineas::Real(const std::string& s, float& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc{} && p == end && std::isfinite(v);
}

bool LectorLineas::Entero(const std::string& s, int& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc{} && p == end;
}
