#include "track/LectorCircuito.h"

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

// The lines of one circuit file and the first fault found in them. Names may hold '#', so only a
// line that starts with one is a comment.
class Lectura {
public:
    Lectura(const std::string& texto, const std::string& archivo)
        : lineas_(texto, archivo, LectorLineas::Comentarios::linea_entera) {}
    bool Siguiente() { return lineas_.Siguiente(); }
    const std::string& linea() const { return lineas_.linea(); }
    const std::vector<std::string>& palabras() const { return lineas_.palabras(); }
    std::string Resto(std::size_t saltadas) const { return lineas_.Resto(saltadas); }
    int numero() const { return lineas_.numero(); }
    bool Fallo(const std::string& que) {
        error = lineas_.Mensaje(que);
        return false;
    }
    std::string error;

private:
    LectorLineas lineas_;
};

bool Bandera(const std::string& w, NodoCircuito& n) {
    if (w == "frenada") return n.waypoint_punto_frenada = true;
    if (w == "drs") return n.waypoint_zona_DRS = true;
    if (w == "entrada_pitlane") return n.es_punto_entrada_pitlane = true;
    if (w == "salida_pitlane") return n.es_punto_salida_pitlane = true;
    if (w == "pitlane") return n.estamos_pitlane = true;
    if (w.rfind("parada=", 0) == 0 && w.size() > 7) {
        n.es_punto_parada_pitlane = true;
        n.nombre_player_parada = w.substr(7);
        return true;
    }
    return false;
}

bool LeerNodo(Lectura& l, NodoCircuito& n) {
    const std::vector<std::string>& w = l.palabras();
    if (w.size() < 4) return l.Fallo("a node needs a name and three coordinates: '" + l.linea() + "'");
    n.nombre = w[0];
    n.linea = l.numero();
    if (!Real(w[1], n.posicion.x) || !Real(w[2], n.posicion.y) || !Real(w[3], n.posicion.z))
        return l.Fallo("bad coordinates for node " + n.nombre);
    std::size_t i = 4;
    if (i < w.size() && w[i] == "->") {
        if (i + 1 >= w.size()) return l.Fallo("node " + n.nombre + ": '->' without a successor");
        n.siguiente = w[i + 1];
        i += 2;
    }
    for (; i < w.size(); ++i)
        if (!Bandera(w[i], n)) return l.Fallo("node " + n.nombre + ": unknown flag '" + w[i] + "'");
    return true;
}

bool LeerNodos(Lectura& l, int cuantos, std::vector<NodoCircuito>& nodos) {
    for (int k = 0; k < cuantos; ++k) {
        if (!l.Siguiente())
            return l.Fallo("the file ends after " + std::to_string(k) + " of " + std::to_string(cuantos) +
                           " nodes");
        NodoCircuito n;
        if (!LeerNodo(l, n)) return false;
        nodos.push_back(std::move(n));
    }
    return true;
}

bool LeerParrilla(Lectura& l, int cuantos, std::vector<PuntoParrilla>& parrilla) {
    for (int k = 0; k < cuantos; ++k) {
        if (!l.Siguiente()) return l.Fallo("the file ends inside the grid");
        const std::vector<std::string>& w = l.palabras();
        PuntoParrilla p;
        p.nombre = w.empty() ? "" : w[0];
        p.linea = l.numero();
        if (w.size() != 5 || !Real(w[1], p.posicion.x) || !Real(w[2], p.posicion.y) ||
            !Real(w[3], p.posicion.z) || !Real(w[4], p.rotacion_y))
            return l.Fallo("a grid slot is 'name x y z heading': '" + l.linea() + "'");
        parrilla.push_back(p);
    }
    return true;
}

bool LeerPianos(Lectura& l, int cuantos, std::vector<TramoPiano>& pianos) {
    for (int k = 0; k < cuantos; ++k) {
        if (!l.Siguiente()) return l.Fallo("the file ends inside the kerbs");
        const std::vector<std::string>& w = l.palabras();
        TramoPiano t;
        if (w.size() != 4 || w[0] != "piano" || !Entero(w[1], t.desde) || !Entero(w[2], t.hasta) ||
            (w[3] != "izquierda" && w[3] != "derecha"))
            return l.Fallo("a kerb is 'piano FIRST LAST izquierda|derecha': '" + l.linea() + "'");
        t.izquierda = w[3] == "izquierda";
        pianos.push_back(t);
    }
    return true;
}

bool LeerLado(Lectura& l, const std::string& valor, CircuitoArchivo& c) {
    std::optional<LadoPitlane> lado = LeerLadoPitlane(valor);
    if (!lado)
        return l.Fallo("'lado_pitlane' is izquierda or derecha (the side of the direction of travel), not '" +
                       valor + "'");
    c.lado_pitlane = *lado;
    return true;
}

bool LeerCabecera(Lectura& l, const std::string& clave, const std::vector<std::string>& w,
                  CircuitoArchivo& c) {
    if (clave == "circuito") {
        c.nombre = l.Resto(1);
        return !c.nombre.empty() || l.Fallo("the circuit has no name");
    }
    if (clave == "contorno") {
        c.contorno = l.Resto(1);
        return true;
    }
    if (w.size() != 2) return l.Fallo("'" + clave + "' takes one value");
    if (clave == "escena") return Entero(w[1], c.escena) || l.Fallo("bad scene number '" + w[1] + "'");
    if (clave == "cruces")
        return Entero(w[1], c.cruces_permitidos) || l.Fallo("bad crossing count '" + w[1] + "'");
    if (clave == "lado_pitlane") return LeerLado(l, w[1], c);
    float* campo = clave == "ancho_carretera" ? &c.superficie.ancho_carretera
                   : clave == "ancho_piano"   ? &c.superficie.ancho_piano
                   : clave == "ancho_pitlane" ? &c.superficie.ancho_pitlane
                                              : nullptr;
    if (!campo) return l.Fallo("unknown key '" + clave + "'");
    return (Real(w[1], *campo) && *campo > 0) || l.Fallo("bad width '" + w[1] + "'");
}

bool LeerTodo(Lectura& l, CircuitoArchivo& c) {
    bool vuelta = false, pit = false, parrilla = false, pianos = false;
    while (l.Siguiente()) {
        // Copies: reading a section moves the reader past this line.
        const std::vector<std::string> w = l.palabras();
        const std::string& clave = w[0];
        int n = 0;
        bool seccion = clave == "vuelta" || clave == "pitlane" || clave == "parrilla" || clave == "pianos";
        if (seccion) {
            if (w.size() != 2 || !Entero(w[1], n) || n < 0 || n > ReglasCircuito::kLineasSeccionMaximo)
                return l.Fallo("'" + clave + "' takes the number of lines that follow");
            bool& visto = clave == "vuelta"     ? vuelta
                          : clave == "pitlane"  ? pit
                          : clave == "parrilla" ? parrilla
                                                : pianos;
            if (visto) return l.Fallo("a second '" + clave + "' section");
            visto = true;
        }
        bool ok = clave == "vuelta"     ? LeerNodos(l, n, c.vuelta)
                  : clave == "pitlane"  ? LeerNodos(l, n, c.pitlane)
                  : clave == "parrilla" ? LeerParrilla(l, n, c.parrilla)
                  : clave == "pianos"   ? LeerPianos(l, n, c.superficie.pianos)
                                        : LeerCabecera(l, clave, w, c);
        if (!ok) return false;
    }
    if (c.nombre.empty()) return l.Fallo("no 'circuito' line");
    if (!vuelta) return l.Fallo("no 'vuelta' section");
    return true;
}

}  // namespace

std::optional<CircuitoArchivo> LectorCircuito::LeerTexto(const std::string& texto,
                                                         const std::string& nombre_archivo,
                                                         std::string& error) {
    Lectura l(texto, nombre_archivo);
    CircuitoArchivo c;
    c.archivo = nombre_archivo;
    if (!LeerTodo(l, c)) {
        error = l.error;
        return std::nullopt;
    }
    return c;
}

std::optional<CircuitoArchivo> LectorCircuito::LeerArchivo(const std::string& ruta, std::string& error) {
    std::optional<std::string> texto = LectorLineas::LeerArchivo(ruta, error);
    if (!texto) return std::nullopt;
    return LeerTexto(*texto, ruta, error);
}
