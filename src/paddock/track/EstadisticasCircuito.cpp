#include "track/EstadisticasCircuito.h"

#include <algorithm>
#include <cstdio>

#include "track/AnalisisCurvas.h"
#include "track/ConstructorCarretera.h"
#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"

EstadisticasCircuito EstadisticasCircuito::Calcular(const CircuitoArchivo& c) {
    EstadisticasCircuito e;
    std::size_t n = c.vuelta.size();
    e.nodos = static_cast<int>(n);
    std::vector<engine::Vec3> p;
    for (std::size_t i = 0; i < n; ++i) {
        p.push_back(c.vuelta[i].posicion);
        float d = GeometriaPista::DistanciaPlano(c.vuelta[i].posicion, c.vuelta[(i + 1) % n].posicion);
        e.longitud += d;
        e.espaciado_minimo = i == 0 ? d : std::min(e.espaciado_minimo, d);
        e.espaciado_maximo = std::max(e.espaciado_maximo, d);
        if (c.vuelta[i].waypoint_punto_frenada) ++e.puntos_frenada;
        if (c.vuelta[i].waypoint_zona_DRS && !c.vuelta[(i + n - 1) % n].waypoint_zona_DRS) {
            int largo = 0;
            while (largo < e.nodos && c.vuelta[(i + static_cast<std::size_t>(largo)) % n].waypoint_zona_DRS)
                ++largo;
            e.zonas_drs.push_back(largo);
            e.inicio_zonas_drs.push_back(static_cast<int>(i));
        }
    }
    e.curvas = static_cast<int>(AnalisisCurvas(p).curvas().size());
    e.tiempo_vuelta = e.longitud / kVelocidadCarrera;
    e.nodos_pitlane = static_cast<int>(c.pitlane.size());
    for (const NodoCircuito& q : c.pitlane)
        if (q.es_punto_parada_pitlane) ++e.paradas;
    std::vector<engine::Vec3> pit = ConstructorCarretera::RecorridoPitlane(c);
    for (std::size_t i = 0; i + 1 < pit.size(); ++i)
        e.longitud_pitlane += GeometriaPista::DistanciaPlano(pit[i], pit[i + 1]);
    e.entrada_pitlane = c.IndiceEntradaPitlane();
    int rejoin = c.IndiceVuelta(ReglasCircuito::NombreNodo(ReglasCircuito::kIndiceNodoReincorporacion));
    if (e.entrada_pitlane >= 0 && rejoin >= 0 && n > 0)
        e.nodos_salteados = ((rejoin - e.entrada_pitlane - 1) % e.nodos + e.nodos) % e.nodos;
    return e;
}

std::string EstadisticasCircuito::Texto(const CircuitoArchivo& c) const {
    char buf[256];
    std::string s;
    std::snprintf(buf, sizeof buf, "circuit      %s (scene %d, outline %s)\n", c.nombre.c_str(), c.escena,
                  c.contorno.empty() ? "-" : c.contorno.c_str());
    s += buf;
    std::snprintf(buf, sizeof buf, "length       %.1f units, %d nodes, spacing %.2f..%.2f\n",
                  static_cast<double>(longitud), nodos, static_cast<double>(espaciado_minimo),
                  static_cast<double>(espaciado_maximo));
    s += buf;
    std::snprintf(buf, sizeof buf, "lap time     %.1f s at %.0f units/s (%.2f s per node)\n",
                  static_cast<double>(tiempo_vuelta), static_cast<double>(kVelocidadCarrera),
                  nodos ? static_cast<double>(tiempo_vuelta) / nodos : 0.0);
    s += buf;
    std::snprintf(buf, sizeof buf, "corners      %d, braking points %d\n", curvas, puntos_frenada);
    s += buf;
    s += "DRS zones    " + std::to_string(zonas_drs.size());
    for (std::size_t z = 0; z < zonas_drs.size(); ++z)
        s += (z == 0 ? ": " : ", ") + std::to_string(zonas_drs[z]) + " nodes from Waypoint_" +
             std::to_string(inicio_zonas_drs[z]);
    s += "\n";
    std::snprintf(
        buf, sizeof buf,
        "pit lane     %d nodes (%d stop nodes), %.1f units, entry at Waypoint_%d, bypasses %d lap nodes, "
        "on the %s\n",
        nodos_pitlane, paradas, static_cast<double>(longitud_pitlane), entrada_pitlane, nodos_salteados,
        c.lado_pitlane == LadoPitlane::izquierda ? "left" : "right");
    s += buf;
    std::snprintf(buf, sizeof buf, "grid         %zu slots, crossings allowed %d\n", c.parrilla.size(),
                  c.cruces_permitidos);
    s += buf;
    return s;
}
