#pragma once
// Small circuits built in memory for the tests: a rounded rectangle, generated the way the real
// circuits are, so every invariant holds until a test breaks one on purpose.
#include <string>

#include <gtest/gtest.h>

#include "track/CircuitoArchivo.h"
#include "track/ContornoCircuito.h"
#include "track/GeneradorCircuito.h"

inline ContornoCircuito ContornoOvalo() {
    ContornoCircuito c;
    c.id = "ovalo";
    c.nodos = 220;
    c.drs = 2;
    c.entrada_pitlane = 28;
    // A long straight with the start line in it, a shorter back straight, four rounded corners.
    c.vertices = {{0, 0, 0}, {0, 700, 60}, {450, 700, 60}, {450, -700, 60}, {0, -700, 60}};
    return c;
}

inline CircuitoArchivo CircuitoOvalo() {
    std::string error;
    auto c = GeneradorCircuito::Generar(ContornoOvalo(), 3, "Ovalo", error);
    EXPECT_TRUE(c.has_value()) << error;
    c->archivo = "ovalo.txt";
    return *c;
}
