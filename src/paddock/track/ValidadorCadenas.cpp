#include "track/ValidadorCadenas.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "track/ReglasCircuito.h"
#include "track/RutasCircuitos.h"

void ValidadorCadenas::Comprobar() {
    Escena();
    Nombres();
    NombresUnicos();
    VueltaCerrada();
    Sucesores();
    BanderasVuelta();
    Pitlane();
}

const NodoCircuito* ValidadorCadenas::Buscar(const std::string& nombre) const {
    if (int i = c_.IndiceVuelta(nombre); i >= 0) return &c_.vuelta[static_cast<std::size_t>(i)];
    if (int i = c_.IndicePitlane(nombre); i >= 0) return &c_.pitlane[static_cast<std::size_t>(i)];
    return nullptr;
}

std::string ValidadorCadenas::SucesorEfectivo(const NodoCircuito& n) const {
    if (n.es_punto_salida_pitlane && !n.es_punto_entrada_pitlane)
        return ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion);
    return n.siguiente;
}

void ValidadorCadenas::Escena() {
    if (c_.escena < -1 || c_.escena >= RutasCircuitos::kNumeroEscenas)
        p_.Anadir("", "scene",
                  "scene " + std::to_string(c_.escena) + " does not exist; race scenes are 0 to " +
                      std::to_string(RutasCircuitos::kNumeroEscenas - 1));
}

void ValidadorCadenas::Nombres() {
    int n = static_cast<int>(c_.vuelta.size());
    if (n < ReglasCircuito::kNodosVueltaMinimo || n > ReglasCircuito::kNodosVueltaMaximo)
        p_.Anadir("", "lap-size",
                  "the lap has " + std::to_string(n) + " nodes; it needs " +
                      std::to_string(ReglasCircuito::kNodosVueltaMinimo) + " to " +
                      std::to_string(ReglasCircuito::kNodosVueltaMaximo));
    for (int i = 0; i < n; ++i)
        if (c_.vuelta[static_cast<std::size_t>(i)].nombre != ReglasCircuito::NombreNodo(i))
            p_.Anadir(c_.vuelta[static_cast<std::size_t>(i)].nombre, "lap-names",
                      "lap node " + std::to_string(i) + " must be named " + ReglasCircuito::NombreNodo(i));
    for (std::size_t i = 0; i < c_.pitlane.size(); ++i)
        if (c_.pitlane[i].nombre != ReglasCircuito::NombreNodoPitlane(static_cast<int>(i)))
            p_.Anadir(c_.pitlane[i].nombre, "pit-names",
                      "pit node " + std::to_string(i) + " must be named " +
                          ReglasCircuito::NombreNodoPitlane(static_cast<int>(i)));
}

void ValidadorCadenas::NombresUnicos() {
    std::set<std::string> vistos;
    auto mirar = [&](const std::string& nombre) {
        if (!vistos.insert(nombre).second)
            p_.Anadir(nombre, "unique-names", "the name is used more than once");
    };
    for (const NodoCircuito& n : c_.vuelta) mirar(n.nombre);
    for (const NodoCircuito& n : c_.pitlane) mirar(n.nombre);
    for (const PuntoParrilla& g : c_.parrilla) mirar(g.nombre);
}

void ValidadorCadenas::VueltaCerrada() {
    std::size_t n = c_.vuelta.size();
    for (std::size_t i = 0; i < n; ++i) {
        const NodoCircuito& nodo = c_.vuelta[i];
        const std::string& esperado = c_.vuelta[(i + 1) % n].nombre;
        if (nodo.siguiente != esperado && !nodo.siguiente.empty())
            p_.Anadir(nodo.nombre, "closed-lap",
                      "leads to " + nodo.siguiente + "; the lap goes on to " + esperado);
        else if (nodo.siguiente.empty())
            p_.Anadir(nodo.nombre, "closed-lap", "the lap stops here; it must go on to " + esperado);
    }
}

void ValidadorCadenas::Sucesores() {
    std::vector<const NodoCircuito*> pendientes;
    for (const NodoCircuito& n : c_.vuelta) pendientes.push_back(&n);
    if (const NodoCircuito* pit = Buscar(ReglasCircuito::NombreNodoPitlane(0));
        pit && c_.IndiceEntradaPitlane() >= 0)
        pendientes.push_back(pit);
    std::set<const NodoCircuito*> vistos;
    while (!pendientes.empty()) {
        const NodoCircuito* n = pendientes.back();
        pendientes.pop_back();
        if (!vistos.insert(n).second) continue;
        std::string s = SucesorEfectivo(*n);
        const NodoCircuito* siguiente = s.empty() ? nullptr : Buscar(s);
        if (s.empty())
            p_.Anadir(n->nombre, "successor", "a car can reach this node but it has no successor");
        else if (!siguiente)
            p_.Anadir(n->nombre, "successor", "the successor " + s + " does not exist");
        else
            pendientes.push_back(siguiente);
    }
}

void ValidadorCadenas::BanderasVuelta() {
    int entradas = 0;
    for (const NodoCircuito& n : c_.vuelta) {
        if (n.es_punto_entrada_pitlane) ++entradas;
        if (n.estamos_pitlane || n.es_punto_salida_pitlane || n.es_punto_parada_pitlane)
            p_.Anadir(n.nombre, "lap-flags", "a lap node cannot be part of the pit lane");
    }
    if (entradas != 1)
        p_.Anadir("", "pit-entry",
                  "the lap needs exactly one pit-entry node; it has " + std::to_string(entradas));
    for (const NodoCircuito& n : c_.pitlane)
        if (n.es_punto_entrada_pitlane)
            p_.Anadir(n.nombre, "pit-entry", "a pit-lane node cannot be the pit entry");
}

void ValidadorCadenas::Pitlane() {
    int entrada = c_.IndiceEntradaPitlane();
    int primero = c_.IndicePitlane(ReglasCircuito::NombreNodoPitlane(0));
    if (primero < 0) {
        p_.Anadir("", "pit-chain", "there is no " + ReglasCircuito::NombreNodoPitlane(0));
        return;
    }
    std::vector<int> cadena;
    std::set<int> vistos;
    int i = primero;
    while (true) {
        const NodoCircuito& n = c_.pitlane[static_cast<std::size_t>(i)];
        if (!vistos.insert(i).second) {
            p_.Anadir(n.nombre, "pit-exit", "the pit lane runs in a circle and never reaches a pit exit");
            return;
        }
        cadena.push_back(i);
        if (n.es_punto_salida_pitlane) break;
        if (!n.estamos_pitlane) p_.Anadir(n.nombre, "pit-flags", "a pit-lane node must be flagged pitlane");
        i = c_.IndicePitlane(n.siguiente);
        if (i < 0) {
            std::string donde = n.siguiente.empty() ? "ends" : "returns to " + n.siguiente;
            p_.Anadir(n.nombre, "pit-exit", "the pit lane " + donde + " without a pit-exit node");
            return;
        }
    }
    const NodoCircuito& salida = c_.pitlane[static_cast<std::size_t>(cadena.back())];
    std::string reincorporacion = ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion);
    if (salida.estamos_pitlane)
        p_.Anadir(salida.nombre, "pit-flags",
                  "the pit exit must not be flagged pitlane, or cars never take the exit lane");
    if (salida.siguiente != reincorporacion)
        p_.Anadir(salida.nombre, "pit-exit",
                  "the pit exit must lead to " + reincorporacion + ", not '" + salida.siguiente + "'");
    if (c_.IndiceVuelta(reincorporacion) < 0)
        p_.Anadir(salida.nombre, "pit-exit", "the lap has no " + reincorporacion);
    for (std::size_t k = 0; k < c_.pitlane.size(); ++k)
        if (!vistos.count(static_cast<int>(k)))
            p_.Anadir(c_.pitlane[k].nombre, "pit-chain",
                      "not on the chain from " + ReglasCircuito::NombreNodoPitlane(0));
    Paradas(cadena);
    if (entrada >= 0) LongitudPitlane(entrada, cadena.size());
}

void ValidadorCadenas::Paradas(const std::vector<int>& cadena) {
    std::map<std::string, int> paradas;
    for (int i : cadena) {
        const NodoCircuito& n = c_.pitlane[static_cast<std::size_t>(i)];
        if (!n.es_punto_parada_pitlane) continue;
        if (++paradas[n.nombre_player_parada] == 2)
            p_.Anadir(n.nombre, "pit-stops", "a second stop node for " + n.nombre_player_parada);
    }
    std::set<std::string> coches;
    for (int k = 0; k < ReglasCircuito::kCoches; ++k) coches.insert(ReglasCircuito::NombreCoche(k));
    for (const auto& [coche, veces] : paradas)
        if (!coches.count(coche))
            p_.Anadir("", "pit-stops", "a stop node for '" + coche + "', which is no car of the race");
    const std::string& ultimo = c_.pitlane[static_cast<std::size_t>(cadena.back())].nombre;
    for (const std::string& coche : coches)
        if (!paradas.count(coche))
            p_.Anadir(ultimo, "pit-stops", "the pit lane passes no stop node for " + coche);
}

void ValidadorCadenas::LongitudPitlane(int entrada, std::size_t nodos_pit) {
    int n = static_cast<int>(c_.vuelta.size());
    int rejoin = c_.IndiceVuelta(ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion));
    if (rejoin < 0 || n == 0) return;
    int salteados = ((rejoin - entrada - 1) % n + n) % n;
    if (static_cast<int>(nodos_pit) != salteados)
        p_.Anadir(c_.vuelta[static_cast<std::size_t>(entrada)].nombre, "pit-length",
                  "the pit lane has " + std::to_string(nodos_pit) + " nodes but bypasses " +
                      std::to_string(salteados) + " lap nodes; a pit stop would gain or lose " +
                      std::to_string(std::abs(salteados - static_cast<int>(nodos_pit))) +
                      " nodes of lap distance");
}
