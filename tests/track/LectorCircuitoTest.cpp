#include <gtest/gtest.h>

#include "CircuitosDePrueba.h"
#include "track/CalendarioCircuitos.h"
#include "track/EscritorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/LectorContorno.h"

TEST(LectorCircuito, WhatTheWriterWritesReadsBackTheSame) {
    CircuitoArchivo c = CircuitoOvalo();
    std::string texto = EscritorCircuito::Escribir(c);
    std::string error;
    auto leido = LectorCircuito::LeerTexto(texto, "ovalo.txt", error);
    ASSERT_TRUE(leido) << error;
    EXPECT_EQ(EscritorCircuito::Escribir(*leido), texto) << "a second round trip changes nothing";
    EXPECT_EQ(leido->nombre, "Ovalo");
    EXPECT_EQ(leido->escena, 3);
    ASSERT_EQ(leido->vuelta.size(), c.vuelta.size());
    ASSERT_EQ(leido->pitlane.size(), c.pitlane.size());
    ASSERT_EQ(leido->parrilla.size(), 20u);
    const NodoCircuito& parada = leido->pitlane[9];
    EXPECT_TRUE(parada.es_punto_parada_pitlane);
    EXPECT_EQ(parada.nombre_player_parada, "Player");
    EXPECT_TRUE(leido->pitlane.back().es_punto_salida_pitlane);
    EXPECT_EQ(leido->pitlane.back().siguiente, "Waypoint_31");
    EXPECT_NEAR(leido->vuelta[7].posicion.x, c.vuelta[7].posicion.x, 0.006);
    EXPECT_EQ(leido->superficie.pianos.size(), c.superficie.pianos.size());
}

TEST(LectorCircuito, NamesWithSpacesAndAccentsSurvive) {
    std::string error;
    auto c = LectorCircuito::LeerTexto("circuito G. Bretaña\nescena 5\nvuelta 1\nWaypoint_0 1 2 3\n", "x.txt",
                                       error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->nombre, "G. Bretaña");
    EXPECT_TRUE(c->vuelta[0].siguiente.empty()) << "a node without an arrow has no successor";
}

TEST(LectorCircuito, BadInputIsRefusedWithFileAndLine) {
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"escena 1\nvuelta 0\n", "x.txt:2: no 'circuito' line"},
        {"circuito A\nvuelta 2\nWaypoint_0 0 0 0 -> Waypoint_1\n",
         "x.txt:3: the file ends after 1 of 2 nodes"},
        {"circuito A\nvuelta 1\nWaypoint_0 0 zero 0\n", "x.txt:3: bad coordinates for node Waypoint_0"},
        {"circuito A\nvuelta 1\nWaypoint_0 0 0 0 -> Waypoint_1 veloz\n",
         "x.txt:3: node Waypoint_0: unknown flag 'veloz'"},
        {"circuito A\nvuelta 1\nWaypoint_0 0 0 0 ->\n", "x.txt:3: node Waypoint_0: '->' without a successor"},
        {"circuito A\nescena cinco\nvuelta 0\n", "x.txt:2: bad scene number 'cinco'"},
        {"circuito A\nancho_carretera -4\nvuelta 0\n", "x.txt:2: bad width '-4'"},
        {"circuito A\nvelocidad 3\n", "x.txt:2: unknown key 'velocidad'"},
        {"circuito A\nvuelta 0\nvuelta 0\n", "x.txt:3: a second 'vuelta' section"},
        {"circuito A\nvuelta 0\nparrilla 1\nPuntoInicioPlayers_0 1 2 3\n",
         "x.txt:4: a grid slot is 'name x y z heading'"},
        {"circuito A\nvuelta 0\npianos 1\npiano 1 2 arriba\n",
         "x.txt:4: a kerb is 'piano FIRST LAST izquierda|derecha'"},
        {"circuito A\nvuelta -3\n", "x.txt:2: 'vuelta' takes the number of lines that follow"},
        {"circuito A\nvuelta 1\nWaypoint_0 nan 0 0\n", "x.txt:3: bad coordinates for node Waypoint_0"},
    };
    for (const Caso& caso : casos) {
        std::string error;
        EXPECT_FALSE(LectorCircuito::LeerTexto(caso.texto, "x.txt", error)) << caso.texto;
        EXPECT_EQ(error.rfind(caso.mensaje, 0), 0u) << "got: " << error;
    }
    std::string error;
    EXPECT_FALSE(LectorCircuito::LeerArchivo("/nonexistent/circuit_99.txt", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// The three text readers share one line reader: a line of nothing but white space (a form feed, a
// vertical tab, two carriage returns) is a blank line to each of them, and is never taken for a
// line of words.
TEST(LectorLineas, LinesOfOnlyWhiteSpaceAreBlankInEveryReader) {
    for (const char* blanco : {"\f", "\v", "\r\r", " \t\f\v\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(blanco)));
        const std::string b = std::string(blanco) + "\n";
        // The text with the blank line before, between and after its pieces.
        auto entre_blancos = [&b](std::initializer_list<const char*> piezas) {
            std::string texto = b;
            for (const char* p : piezas) texto.append(p).append(b);
            return texto;
        };
        std::string error;
        auto circuito = LectorCircuito::LeerTexto(
            entre_blancos({"circuito A\n", "vuelta 1\n", "Waypoint_0 1 2 3\n"}), "x.txt", error);
        ASSERT_TRUE(circuito) << error;
        EXPECT_EQ(circuito->vuelta.size(), 1u);
        auto contorno = LectorContorno::LeerTexto(
            entre_blancos({"km 4\n", "puntos\n0 0\n", "0 9\n9 9\n9 0\n"}), "o.txt", error);
        ASSERT_TRUE(contorno) << error;
        EXPECT_EQ(contorno->vertices.size(), 4u);
        auto calendario =
            CalendarioCircuitos::LeerTexto(entre_blancos({"3 ovalo G. Bretaña"}), "c.txt", error);
        ASSERT_TRUE(calendario) << error;
        ASSERT_EQ(calendario->size(), 1u);
        EXPECT_EQ(calendario->front().nombre, "G. Bretaña");
    }
}

TEST(LectorLineas, OutlinesAndFilesThatCannotBeReadAreRefused) {
    const char* puntos = "puntos\n0 0\n0 9\n9 9\n9 0\n";
    std::string error;
    EXPECT_FALSE(LectorContorno::LeerTexto(std::string("nodos 2000000000\n") + puntos, "o.txt", error));
    EXPECT_EQ(error, "o.txt:1: bad line 'nodos 2000000000'");
    EXPECT_TRUE(LectorContorno::LeerTexto(std::string("nodos 100000\n") + puntos, "o.txt", error)) << error;
    EXPECT_FALSE(LectorCircuito::LeerArchivo(PADDOCK_SOURCE_DIR, error)) << "a directory is no circuit file";
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
