// The side of the pit lane: read from outlines and circuit files (right when they do not say),
// refused when it is neither side, and followed by the generator and the validator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CircuitosDePrueba.h"
#include "platform/Engine.h"
#include "track/CargadorCircuito.h"
#include "track/EscritorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/LectorContorno.h"
#include "track/RutasCircuitos.h"
#include "track/ValidadorCircuito.h"

namespace {
const char* const kPuntos = "puntos\n0 0\n0 9\n9 9\n9 0\n";
const char* const kVuelta = "vuelta 1\nWaypoint_0 1 2 3\n";

ContornoCircuito OvaloConPits(LadoPitlane lado) {
    ContornoCircuito c = ContornoOvalo();
    c.lado_pitlane = lado;
    return c;
}
}  // namespace

TEST(LadoPitlane, BothFormatsReadTheSideAndAFileWithoutItMeansRight) {
    const std::pair<const char*, LadoPitlane> casos[] = {
        {"", LadoPitlane::derecha},
        {"lado_pitlane derecha\n", LadoPitlane::derecha},
        {"lado_pitlane izquierda\n", LadoPitlane::izquierda},
    };
    for (auto [linea, lado] : casos) {
        SCOPED_TRACE(linea);
        std::string error;
        auto contorno = LectorContorno::LeerTexto(std::string("km 4\n") + linea + kPuntos, "o.txt", error);
        ASSERT_TRUE(contorno) << error;
        EXPECT_EQ(contorno->lado_pitlane, lado);
        auto circuito =
            LectorCircuito::LeerTexto(std::string("circuito A\n") + linea + kVuelta, "c.txt", error);
        ASSERT_TRUE(circuito) << error;
        EXPECT_EQ(circuito->lado_pitlane, lado);
    }
    // What the writer writes reads back with its side.
    std::string error;
    auto c = GeneradorCircuito::Generar(OvaloConPits(LadoPitlane::izquierda), 3, "Ovalo", error);
    ASSERT_TRUE(c) << error;
    auto leido = LectorCircuito::LeerTexto(EscritorCircuito::Escribir(*c), "ovalo.txt", error);
    ASSERT_TRUE(leido) << error;
    EXPECT_EQ(leido->lado_pitlane, LadoPitlane::izquierda);
}

TEST(LadoPitlane, AnythingButASideIsRefusedNamingFileAndLine) {
    for (const char* linea : {"lado_pitlane left", "lado_pitlane Izquierda", "lado_pitlane",
                              "lado_pitlane izquierda derecha", "lado_pitlane 1"}) {
        SCOPED_TRACE(linea);
        std::string error;
        EXPECT_FALSE(
            LectorContorno::LeerTexto(std::string("km 4\n") + linea + "\n" + kPuntos, "o.txt", error));
        EXPECT_EQ(error.rfind("o.txt:2: ", 0), 0u) << error;
        EXPECT_NE(error.find("lado_pitlane"), std::string::npos) << error;
        EXPECT_FALSE(
            LectorCircuito::LeerTexto(std::string("circuito A\n") + linea + "\n" + kVuelta, "c.txt", error));
        EXPECT_EQ(error.rfind("c.txt:2: 'lado_pitlane'", 0), 0u) << error;
    }
}

// A race scene whose file has a bad side is refused with the reader's message and builds nothing.
TEST(LadoPitlane, ARaceSceneWithABadSideLoadsNothing) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "paddock_track_lado_pitlane";
    std::filesystem::create_directories(dir);
    std::string texto = EscritorCircuito::Escribir(CircuitoOvalo());
    texto.replace(texto.find("lado_pitlane derecha"), 20, "lado_pitlane arriba");
    {
        std::ofstream f(dir / "circuit_03.txt");
        f << texto;
    }
    RutasCircuitos::SetDirectorioCircuitos(dir.string());
    engine::Engine e;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CargadorCircuito::CargarEscena(e, 3));
    std::string mensajes = testing::internal::GetCapturedStderr();
    EXPECT_NE(mensajes.find("circuit_03.txt:"), std::string::npos) << mensajes;
    EXPECT_NE(mensajes.find("not 'arriba'"), std::string::npos) << mensajes;
    EXPECT_FALSE(e.FindAny("Waypoints"));
    RutasCircuitos::SetDirectorioCircuitos(PADDOCK_SOURCE_DIR "/content/circuits");
    std::filesystem::remove_all(dir);
}

// The oval's start straight runs along +z, so its right is +x and its left -x. Either way the pit
// lane has the same nodes, flags and distance, mirrored across the straight, and the grid stays put.
TEST(LadoPitlane, TheGeneratorPutsThePitLaneOnTheOutlinesSide) {
    std::string error;
    auto derecha = GeneradorCircuito::Generar(OvaloConPits(LadoPitlane::derecha), 3, "Ovalo", error);
    auto izquierda = GeneradorCircuito::Generar(OvaloConPits(LadoPitlane::izquierda), 3, "Ovalo", error);
    ASSERT_TRUE(derecha && izquierda) << error;
    EXPECT_EQ(izquierda->lado_pitlane, LadoPitlane::izquierda);
    ASSERT_EQ(izquierda->pitlane.size(), derecha->pitlane.size());
    EXPECT_EQ(izquierda->IndiceEntradaPitlane(), derecha->IndiceEntradaPitlane());
    for (std::size_t i = 0; i < derecha->pitlane.size(); ++i) {
        const NodoCircuito &d = derecha->pitlane[i], &l = izquierda->pitlane[i];
        EXPECT_GT(d.posicion.x, 0.5f) << d.nombre;
        EXPECT_LT(l.posicion.x, -0.5f) << l.nombre;
        EXPECT_NEAR(l.posicion.x, -d.posicion.x, 1e-3f) << l.nombre;
        EXPECT_NEAR(l.posicion.z, d.posicion.z, 1e-3f) << l.nombre;
        auto sin_posicion = [](NodoCircuito n) {
            n.posicion = {};
            return EscritorCircuito::LineaNodo(n);
        };
        EXPECT_EQ(sin_posicion(l), sin_posicion(d)) << "the same names, links and flags";
        if (l.es_punto_parada_pitlane) {
            EXPECT_NEAR(l.posicion.x, -22.0f, 0.01f) << "stops at full separation";
        }
    }
    for (std::size_t j = 0; j < derecha->parrilla.size(); ++j)
        EXPECT_LT((izquierda->parrilla[j].posicion - derecha->parrilla[j].posicion).Length(), 1e-4f);
    for (const auto& c : {*derecha, *izquierda})
        for (const ProblemaCircuito& p : ValidadorCircuito::Validar(c)) ADD_FAILURE() << p.Mensaje();
}

// The validator measures the side and names the first stop node that is not there.
TEST(LadoPitlane, TheValidatorReportsAPitLaneOnTheOtherSide) {
    std::string error;
    auto c = GeneradorCircuito::Generar(OvaloConPits(LadoPitlane::izquierda), 3, "Ovalo", error);
    ASSERT_TRUE(c) << error;
    c->archivo = "ovalo.txt";
    c->lado_pitlane = LadoPitlane::derecha;
    auto problemas = ValidadorCircuito::Validar(*c);
    ASSERT_EQ(problemas.size(), 1u);
    EXPECT_EQ(problemas[0].Mensaje(),
              "ovalo.txt: Waypoint_Pitlane_9: pit-side: 20 of 20 stop nodes do not stand off the lap on its "
              "right, where lado_pitlane derecha puts the pit lane; this one is 22.00 units to the left of "
              "Waypoint_1");
}
