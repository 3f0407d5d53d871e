/*
 * Turns a recorded race into a line-based text and back. ATexto writes a header, one keyword line
 * per item and a closing checksum; DesdeTexto checks them in the order header, format, checksum,
 * lines, required values, and gives up at the first failure with a reason. Escribir and Leer wrap
 * the two for files. The helpers come in pairs, one writing what the other reads, so a change to a
 * line's layout must be made on both sides.
 */
#include "scenes/Repeticion.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/TextFile.h"
#include "scenes/HuellaCarrera.h"

namespace {
// Keys and strings may hold spaces: those, '%' and control bytes travel as %XX.
std::string Escapar(const std::string& t) {
    std::string out;
    // Read as unsigned so that bytes above 0x7f, as in accented UTF-8 letters, are not taken for
    // negative values and escaped. For example "a b%" becomes "a%20b%25".
    for (unsigned char c : t) {
        if (c <= ' ' || c == '%' || c == 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? "%" : out;  // a lone '%' is the empty text
}

bool Desescapar(const std::string& t, std::string& out) {
    out.clear();
    if (t == "%") return true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') {
            out += t[i];
            continue;
        }
        // Two characters must follow the '%': "%20" has them, while "%2" ends too early and is
        // refused.
        if (i + 2 >= t.size()) return false;
        char* fin = nullptr;
        std::string hex = t.substr(i + 1, 2);
        long v = std::strtol(hex.c_str(), &fin, 16);
        if (hex.size() != 2 || *fin != '\0') return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return true;
}

// The hexadecimal form keeps every bit, so strtod gives back the very same number, which a short
// decimal might not; 0.5 can come out as 0x1p-1.
std::string Real(double v) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%a", v);
    return texto;
}

// Writes the value without its type; ATexto puts the type's name in front, and LeerValor needs it
// to know how to read the word.
std::string Valor(const engine::PreferenceValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return Real(*f);
    return Escapar(std::get<std::string>(v));
}

// The words of a line, split at single spaces.
std::vector<std::string> Palabras(const std::string& linea) {
    std::vector<std::string> p;
    std::istringstream in(linea);
    // Whitespace inside a field was escaped, so it only separates words here. A blank line gives
    // no words, which DesdeTexto tests before calling LeerLinea.
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

bool Numero(const std::string& t, std::uint64_t& v) {
    // The minus sign is refused by hand because strtoull would accept it and wrap the value round
    // to a large positive one.
    if (t.empty() || t[0] == '-') return false;
    char* fin = nullptr;
    // Cleared first, as strtoull sets errno on overflow but does not reset it on success. Base 0
    // lets the same function read plain decimals and the 0x form of the standings line.
    errno = 0;
    v = std::strtoull(t.c_str(), &fin, 0);
    return errno == 0 && *fin == '\0';
}

bool Entero(const std::string& t, int& v) {
    char* fin = nullptr;
    errno = 0;
    long long n = std::strtoll(t.c_str(), &fin, 10);
    // Parsed in a wider type so the limits can be compared: 2147483647 passes and 2147483648 is
    // refused.
    if (t.empty() || errno != 0 || *fin != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
    v = static_cast<int>(n);
    return true;
}

bool Doble(const std::string& t, double& v) {
    char* fin = nullptr;
    v = std::strtod(t.c_str(), &fin);
    return !t.empty() && *fin == '\0';
}

// The three names must agree with what engine::KindName gives for each kind, since ATexto writes
// those. On failure `v` is left as it was.
bool LeerValor(const std::string& tipo, const std::string& t, engine::PreferenceValue& v) {
    if (tipo == "int") {
        int i = 0;
        if (!Entero(t, i)) return false;
        v = static_cast<std::int32_t>(i);
        return true;
    }
    if (tipo == "float") {
        double d = 0;
        if (!Doble(t, d)) return false;
        // The writer widened a float to double, which is exact, so narrowing it again restores the
        // original.
        v = static_cast<float>(d);
        return true;
    }
    std::string s;
    if (tipo != "string" || !Desescapar(t, s)) return false;
    v = s;
    return true;
}

// Reads one line of the body into `r`; false for a line this format has no place for.
bool LeerLinea(const std::vector<std::string>& p, Repeticion& r) {
    // `p` must have at least one word. A known keyword with the wrong number of words falls
    // through to the final false, just like an unknown one. Repeating a single-value line
    // overwrites the earlier value, while career and at lines add up.
    const std::string& clave = p[0];
    if (clave == "build" && p.size() == 2) return Desescapar(p[1], r.version_juego);
    if (clave == "scene" && p.size() == 2) return Desescapar(p[1], r.escena);
    if (clave == "seed" && p.size() == 2) return Numero(p[1], r.semilla);
    if (clave == "car" && p.size() == 2) return Entero(p[1], r.coche);
    if (clave == "training-laps" && p.size() == 2) return Entero(p[1], r.vueltas_entrenamiento);
    if (clave == "random" && p.size() == 5) {
        for (std::size_t i = 0; i < 4; ++i) {
            std::uint64_t v = 0;
            // Each of the four numbers is stored in 32 bits, so a larger one is refused instead of
            // being cut.
            if (!Numero(p[i + 1], v) || v > UINT32_MAX) return false;
            r.azar[i] = static_cast<std::uint32_t>(v);
        }
        return true;
    }
    if (clave == "clock" && p.size() == 4) {
        double escala = 0;
        if (!Doble(p[1], r.tiempo) || !Doble(p[2], r.tiempo_sin_escala) || !Doble(p[3], escala)) return false;
        r.escala_tiempo = static_cast<float>(escala);
        return true;
    }
    if (clave == "value" && p.size() == 3) {
        std::string nombre, valor;
        if (!Desescapar(p[1], nombre) || !Desescapar(p[2], valor)) return false;
        r.valores.valores[nombre] = valor;
        return true;
    }
    if (clave == "career" && p.size() == 4) {
        engine::PreferenceEntry e;
        if (!Desescapar(p[1], e.key) || !LeerValor(p[2], p[3], e.value)) return false;
        r.carrera.push_back(std::move(e));
        return true;
    }
    if (clave == "at" && p.size() == 5) {
        Repeticion::Orden o;
        if (!Numero(p[1], o.paso) || !Desescapar(p[3], o.objetivo) || !Entero(p[4], o.valor)) return false;
        o.tipo = p[2];
        if (o.tipo != "press" && o.tipo != "key" && o.tipo != "order") return false;
        // Steps may repeat but never go back: 40, 40, 41 is accepted and 40, 39 is not. That keeps
        // the list sorted by step without sorting it.
        if (!r.ordenes.empty() && o.paso < r.ordenes.back().paso) return false;
        r.ordenes.push_back(std::move(o));
        return true;
    }
    if (clave == "standings" && p.size() == 2) return Numero(p[1], r.huella);
    return false;
}

std::string Suma(const std::string& cuerpo) {
    char hex[32];
    // Padded to sixteen digits, so 255 would give 00000000000000ff. DesdeTexto compares this as
    // text, so the format must stay the same on both sides.
    std::snprintf(hex, sizeof hex, "%016" PRIx64, HuellaCarrera::Fnv(cuerpo));
    return hex;
}
}  // namespace

// Values that could hold spaces go through Escapar and doubles through Real. The order type is
// written as it is, so it must be a single word, and LeerLinea accepts only press, key and order.
std::string Repeticion::ATexto() const {
    std::string t = std::string(kCabecera) + " " + std::to_string(kVersionFormato) + "\n";
    t += "build " + Escapar(version_juego) + "\n";
    t += "scene " + Escapar(escena) + "\n";
    t += "seed " + std::to_string(semilla) + "\n";
    t += "car " + std::to_string(coche) + "\n";
    t += "training-laps " + std::to_string(vueltas_entrenamiento) + "\n";
    t += "random";
    for (std::uint32_t v : azar) t += " " + std::to_string(v);
    t += "\nclock " + Real(tiempo) + " " + Real(tiempo_sin_escala) + " " + Real(escala_tiempo) + "\n";
    for (const auto& [nombre, valor] : valores.valores)
        t += "value " + Escapar(nombre) + " " + Escapar(valor) + "\n";
    for (const engine::PreferenceEntry& e : carrera)
        t += "career " + Escapar(e.key) + " " + std::string(engine::KindName(e.kind())) + " " +
             Valor(e.value) + "\n";
    for (const Orden& o : ordenes)
        t += "at " + std::to_string(o.paso) + " " + o.tipo + " " + Escapar(o.objetivo) + " " +
             std::to_string(o.valor) + "\n";
    char hex[32];
    // The 0x prefix is needed: without it Numero, reading in base 0, would take the padding zeros
    // for the start of an octal number.
    std::snprintf(hex, sizeof hex, "0x%016" PRIx64, huella);
    t += "standings " + std::string(hex) + "\n";
    // The sum covers everything up to, but not including, the word check, the same stretch
    // DesdeTexto cuts out.
    return t + "check " + Suma(t) + "\n";
}

std::optional<Repeticion> Repeticion::DesdeTexto(const std::string& texto, std::string& error) {
    std::string cabecera = std::string(kCabecera) + " ";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test.
    if (texto.rfind(cabecera, 0) != 0) {
        error = "it is not a Paddock replay";
        return std::nullopt;
    }
    std::size_t fin_cabecera = texto.find('\n');
    // Tested before the checksum so that a replay of another format gets its own message and is
    // not reported as damaged.
    if (texto.substr(cabecera.size(), fin_cabecera - cabecera.size()) != std::to_string(kVersionFormato)) {
        error =
            "it is a replay of another format than this version's (" + std::to_string(kVersionFormato) + ")";
        return std::nullopt;
    }
    // The last line is the checksum of everything before it.
    std::size_t marca = texto.rfind("check ");
    // The marker must begin a line, and the whole tail is compared, final newline included, so
    // extra text after the checksum is refused too.
    if (marca == std::string::npos || (marca > 0 && texto[marca - 1] != '\n') ||
        texto.substr(marca) != "check " + Suma(texto.substr(0, marca)) + "\n") {
        error = "it is damaged or cut short";
        return std::nullopt;
    }
    Repeticion r;
    // Takes what lies between the header's newline and the checksum line: with the newline at 9
    // and the marker at 50, 40 characters starting at 10.
    std::istringstream in(texto.substr(fin_cabecera + 1, marca - fin_cabecera - 1));
    int numero = 1;
    for (std::string linea; std::getline(in, linea);) {
        ++numero;
        std::vector<std::string> p = Palabras(linea);
        if (p.empty() || !LeerLinea(p, r)) {
            error = "it is damaged (line " + std::to_string(numero) + ")";
            return std::nullopt;
        }
    }
    std::string falta;
    // Only the scene and the complete set of race values are demanded here; another line that is
    // absent leaves its member as Repeticion starts out.
    if (r.escena.empty() || !ValoresCarrera::Completos(r.valores, falta)) {
        error = "it is damaged (" + (r.escena.empty() ? std::string("no scene") : "no value " + falta) + ")";
        return std::nullopt;
    }
    return r;
}

std::optional<Repeticion> Repeticion::Leer(const std::filesystem::path& archivo, std::string& error) {
    std::string texto;
    if (!engine::TextFile::Read(archivo, kTamanoMaximo, texto, error)) return std::nullopt;
    std::optional<Repeticion> r = DesdeTexto(texto, error);
    // Errors from parsing get the file's name in front; one from TextFile::Read is passed on as it
    // came.
    if (!r) error = archivo.string() + ": " + error;
    return r;
}

// Writes to a neighbouring file with .tmp added and renames it over the target only after a full
// write and close, so a failed write leaves an earlier replay in place.
bool Repeticion::Escribir(const std::filesystem::path& archivo, std::string& error) const {
    std::filesystem::path temporal = archivo;
    temporal += ".tmp";
    std::string texto = ATexto();
    std::FILE* f = std::fopen(temporal.c_str(), "wb");
    bool bien = f && std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    // Saved at once, because the fclose below may change errno.
    int fallo = errno;
    // Buffered data may reach the disk only on closing, so a failure here counts as a failed
    // write. An earlier error is kept in preference to this one.
    if (f && std::fclose(f) != 0 && bien) {
        bien = false;
        fallo = errno;
    }
    std::error_code ec;
    if (bien) std::filesystem::rename(temporal, archivo, ec);
    if (bien && !ec) return true;
    error = "cannot write " + archivo.string() + ": " + (ec ? ec.message() : std::strerror(fallo));
    // Comes after the message is built, since this call overwrites `ec`.
    std::filesystem::remove(temporal, ec);
    return false;
}
