#include "track/GeneradorCircuito.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "track/AnalisisCurvas.h"
#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"

int GeneradorCircuito::NodosParaKm(float km) {
    int n = static_cast<int>(std::lround(200.0 + (km - 3.3) * 100.0 / 3.7));
    return std::clamp(n, ReglasCircuito::kNodosVueltaMinimo, ReglasCircuito::kNodosVueltaMaximo);
}

std::optional<CircuitoArchivo> GeneradorCircuito::Generar(const ContornoCircuito& contorno, int escena,
                                                          const std::string& nombre, std::string& error) {
    CircuitoArchivo c;
    c.nombre = nombre;
    c.escena = escena;
    c.contorno = contorno.id;
    c.cruces_permitidos = contorno.cruces;
    c.lado_pitlane = contorno.lado_pitlane;
    int nodos = contorno.nodos > 0 ? contorno.nodos : NodosParaKm(contorno.km);
    if (nodos <= ReglasCircuito::kIndiceNodoReincorporacion + 8) {
        error = contorno.id + ": a lap of " + std::to_string(nodos) + " nodes is too short";
        return std::nullopt;
    }
    TrazadoContorno trazado(contorno, static_cast<float>(nodos) * kEspaciado, kRadioMinimo);
    Vuelta(trazado, nodos, c);
    Banderas(contorno, c);
    if (!Pitlane(contorno, c, error)) return std::nullopt;
    Parrilla(trazado, c);
    return c;
}

void GeneradorCircuito::Vuelta(const TrazadoContorno& trazado, int nodos, CircuitoArchivo& c) {
    for (int i = 0; i < nodos; ++i) {
        NodoCircuito n;
        n.nombre = ReglasCircuito::NombreNodo(i);
        n.posicion = trazado.Punto(static_cast<float>(i - ReglasCircuito::kIndiceNodoSalida) * kEspaciado);
        n.siguiente = ReglasCircuito::NombreNodo((i + 1) % nodos);
        c.vuelta.push_back(n);
    }
}

void GeneradorCircuito::Banderas(const ContornoCircuito& contorno, CircuitoArchivo& c) {
    std::vector<engine::Vec3> p;
    for (const NodoCircuito& n : c.vuelta) p.push_back(n.posicion);
    AnalisisCurvas analisis(p);
    std::vector<bool> frenada = analisis.PuntosFrenada(), drs = analisis.ZonasDrs(contorno.drs);
    for (std::size_t i = 0; i < c.vuelta.size(); ++i) {
        c.vuelta[i].waypoint_punto_frenada = frenada[i];
        c.vuelta[i].waypoint_zona_DRS = drs[i];
    }
    c.superficie.pianos = analisis.Pianos();
}

std::vector<engine::Vec3> GeneradorCircuito::RecorridoDesplazado(const ContornoCircuito& contorno,
                                                                 const CircuitoArchivo& c, int entrada,
                                                                 int nodos_pit) {
    int n = static_cast<int>(c.vuelta.size());
    auto pos = [&](int i) { return c.vuelta[static_cast<std::size_t>(((i % n) + n) % n)].posicion; };
    std::vector<engine::Vec3> lap;
    for (const NodoCircuito& nodo : c.vuelta) lap.push_back(nodo.posicion);
    std::vector<float> giros = GeometriaPista::GirosCerrados(lap);
    // Turns towards the pits are positive: a right-hand bend for pits on the right.
    float signo = SignoLadoPitlane(contorno.lado_pitlane);
    // On the inside of a bend towards the pits the lane may not stray further than the bend allows.
    auto tope = [&](int i) {
        float limite = std::numeric_limits<float>::max();
        for (int k = -3; k <= 3; ++k) {
            float g = signo * giros[static_cast<std::size_t>((((i + k) % n) + n) % n)];
            if (g > 1.0f) limite = std::min(limite, 0.6f * kEspaciado / (g / 57.2958f));
        }
        return limite;
    };
    int rampa = std::min(kRampaPitlane, (nodos_pit - 20) / 2);
    std::vector<engine::Vec3> recorrido{pos(entrada)};
    for (int m = 0; m < nodos_pit; ++m) {
        int j = entrada + 1 + m;
        float f = std::min({1.0f, static_cast<float>(m + 1) / static_cast<float>(rampa + 1),
                            static_cast<float>(nodos_pit - m) / static_cast<float>(rampa + 1)});
        float d = std::min(contorno.separacion_pitlane * f, tope(j));
        engine::Vec3 hacia_boxes = GeometriaPista::Derecha(pos(j + 1) - pos(j - 1)) * signo;
        recorrido.push_back(pos(j) + hacia_boxes * d);
    }
    recorrido.push_back(pos(ReglasCircuito::kIndiceNodoReincorporacion));
    return recorrido;
}

bool GeneradorCircuito::Pitlane(const ContornoCircuito& contorno, CircuitoArchivo& c, std::string& error) {
    int n = static_cast<int>(c.vuelta.size());
    int entrada = ((ReglasCircuito::kIndiceNodoSalida - contorno.entrada_pitlane) % n + n) % n;
    int nodos_pit = ((ReglasCircuito::kIndiceNodoReincorporacion - entrada - 1) % n + n) % n;
    if (nodos_pit < ReglasCircuito::kCoches + 4) {
        error = contorno.id + ": a pit lane of " + std::to_string(nodos_pit) +
                " nodes has no room for 20 stop nodes; branch off earlier (entrada_pitlane)";
        return false;
    }
    c.vuelta[static_cast<std::size_t>(entrada)].es_punto_entrada_pitlane = true;
    // Spread the pit nodes evenly along the offset lane, one for each lap node it bypasses.
    std::vector<engine::Vec3> r = RecorridoDesplazado(contorno, c, entrada, nodos_pit);
    std::vector<float> acumulado{0};
    for (std::size_t i = 1; i < r.size(); ++i)
        acumulado.push_back(acumulado.back() + GeometriaPista::DistanciaPlano(r[i - 1], r[i]));
    float paso = acumulado.back() / static_cast<float>(nodos_pit + 1);
    std::size_t tramo = 0;
    for (int m = 0; m < nodos_pit; ++m) {
        float s = paso * static_cast<float>(m + 1);
        while (tramo + 2 < acumulado.size() && acumulado[tramo + 1] < s) ++tramo;
        float largo = acumulado[tramo + 1] - acumulado[tramo];
        float t = largo > 0 ? (s - acumulado[tramo]) / largo : 0;
        NodoCircuito p;
        p.nombre = ReglasCircuito::NombreNodoPitlane(m);
        p.posicion = engine::Vec3::Lerp(r[tramo], r[tramo + 1], t);
        bool salida = m == nodos_pit - 1;
        p.siguiente = salida ? ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion)
                             : ReglasCircuito::NombreNodoPitlane(m + 1);
        p.es_punto_salida_pitlane = salida;
        p.estamos_pitlane = !salida;
        c.pitlane.push_back(p);
    }
    Paradas(c);
    return true;
}

void GeneradorCircuito::Paradas(CircuitoArchivo& c) {
    int k = static_cast<int>(c.pitlane.size());
    int primera = (k - ReglasCircuito::kCoches) / 2;
    for (int car = 0; car < ReglasCircuito::kCoches; ++car) {
        NodoCircuito& p = c.pitlane[static_cast<std::size_t>(primera) + static_cast<std::size_t>(car)];
        p.es_punto_parada_pitlane = true;
        p.nombre_player_parada = ReglasCircuito::NombreCoche(car);
    }
}

void GeneradorCircuito::Parrilla(const TrazadoContorno& trazado, CircuitoArchivo& c) {
    for (int j = 0; j < ReglasCircuito::kCoches; ++j) {
        float s = -(kDistanciaPole + kSeparacionParrilla * static_cast<float>(j));
        engine::Vec3 dir = trazado.Tangente(s);
        float lado = j % 2 == 0 ? -kLateralParrilla : kLateralParrilla;
        PuntoParrilla g;
        g.nombre = ReglasCircuito::NombrePuntoParrilla(j);
        g.posicion = trazado.Punto(s) + GeometriaPista::Derecha(dir) * lado;
        g.rotacion_y = GeometriaPista::Rumbo(dir);
        c.parrilla.push_back(g);
    }
}
