#include <gtest/gtest.h>

#include <cmath>

#include "CircuitosDePrueba.h"
#include "track/AnalisisCurvas.h"
#include "track/GeometriaPista.h"
#include "track/ReglasCircuito.h"

TEST(GeneradorCircuito, NodesAreEvenlySpacedWithWaypoint19OnTheStartLine) {
    CircuitoArchivo c = CircuitoOvalo();
    ASSERT_EQ(c.vuelta.size(), 220u);
    for (std::size_t i = 0; i < c.vuelta.size(); ++i) {
        float d = GeometriaPista::DistanciaPlano(c.vuelta[i].posicion,
                                                 c.vuelta[(i + 1) % c.vuelta.size()].posicion);
        EXPECT_NEAR(d, GeneradorCircuito::kEspaciado, 0.5) << c.vuelta[i].nombre;
    }
    EXPECT_NEAR(c.vuelta[19].posicion.Length(), 0, 1e-3) << "the first outline point is the start line";
    EXPECT_GT(c.vuelta[20].posicion.z, c.vuelta[19].posicion.z) << "the lap runs towards the second point";
}

TEST(GeneradorCircuito, KmSetTheNodeCount) {
    EXPECT_EQ(GeneradorCircuito::NodosParaKm(3.3f), 200);
    EXPECT_EQ(GeneradorCircuito::NodosParaKm(7.0f), 300);
    EXPECT_EQ(GeneradorCircuito::NodosParaKm(5.15f), 250);
    EXPECT_EQ(GeneradorCircuito::NodosParaKm(2.0f), 200);
    EXPECT_EQ(GeneradorCircuito::NodosParaKm(9.0f), 300);
}

TEST(GeneradorCircuito, BrakingPointsComeJustBeforeEachCornerAndDrsOnTheLongStraights) {
    CircuitoArchivo c = CircuitoOvalo();
    std::vector<engine::Vec3> p;
    for (const auto& n : c.vuelta) p.push_back(n.posicion);
    AnalisisCurvas a(p);
    ASSERT_EQ(a.curvas().size(), 4u) << "four rounded corners";
    std::size_t n = c.vuelta.size();
    for (const CurvaCircuito& curva : a.curvas()) {
        std::size_t antes = (static_cast<std::size_t>(curva.primer_giro) + n - 1) % n;
        EXPECT_TRUE(c.vuelta[antes].waypoint_punto_frenada)
            << "the node before corner at " << curva.primer_giro;
        EXPECT_FALSE(c.vuelta[static_cast<std::size_t>(curva.primer_giro)].waypoint_punto_frenada);
        EXPECT_GE(std::fabs(a.giros()[static_cast<std::size_t>(curva.primer_giro)]),
                  AnalisisCurvas::kGiroNodoInicio);
    }
    int frenada = 0;
    for (const auto& nodo : c.vuelta) {
        frenada += nodo.waypoint_punto_frenada;
        EXPECT_FALSE(nodo.waypoint_punto_frenada && nodo.waypoint_zona_DRS)
            << nodo.nombre << ": DRS closes before braking";
    }
    EXPECT_GE(frenada, 4);
    EXPECT_LE(frenada, 16);
    // DRS on the two long straights (the start straight through Waypoint_19, and the back straight).
    EXPECT_TRUE(c.vuelta[19].waypoint_zona_DRS);
    int zonas = 0;
    for (std::size_t i = 0; i < n; ++i)
        zonas += c.vuelta[i].waypoint_zona_DRS && !c.vuelta[(i + n - 1) % n].waypoint_zona_DRS;
    EXPECT_EQ(zonas, 2);
}

TEST(GeneradorCircuito, PitLaneRunsToTheRightWithOneNodePerBypassedLapNode) {
    CircuitoArchivo c = CircuitoOvalo();
    int entrada = c.IndiceEntradaPitlane();
    EXPECT_EQ(entrada, 220 + 19 - 28);
    EXPECT_EQ(static_cast<int>(c.pitlane.size()), (31 - entrada - 1 + 220) % 220);
    // The start straight runs towards +z, so the right is +x: the pit lane lies on that side.
    for (const NodoCircuito& p : c.pitlane) EXPECT_GT(p.posicion.x, 0.5f) << p.nombre;
    int paradas = 0;
    for (const NodoCircuito& p : c.pitlane) paradas += p.es_punto_parada_pitlane;
    EXPECT_EQ(paradas, 20);
    std::string error;
    ContornoCircuito corto = ContornoOvalo();
    corto.entrada_pitlane = 5;
    EXPECT_FALSE(GeneradorCircuito::Generar(corto, 0, "Corto", error));
    EXPECT_NE(error.find("no room for 20 stop nodes"), std::string::npos) << error;
}

TEST(GeneradorCircuito, GridStandsInTwoStaggeredColumnsBeforeWaypoint19) {
    CircuitoArchivo c = CircuitoOvalo();
    ASSERT_EQ(c.parrilla.size(), 20u);
    for (int j = 0; j < 20; ++j) {
        const PuntoParrilla& g = c.parrilla[static_cast<std::size_t>(j)];
        EXPECT_NEAR(g.posicion.x, j % 2 == 0 ? -4.0f : 4.0f, 0.05)
            << "even slots left (lane 2), odd right (lane 0)";
        EXPECT_NEAR(g.posicion.z, -(20.0f + 8.0f * static_cast<float>(j)), 0.05);
        EXPECT_NEAR(g.rotacion_y, 0, 0.01) << "facing along the straight";
    }
}
