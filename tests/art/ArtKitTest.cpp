#include <gtest/gtest.h>

#include "art/CintaCarretera.h"
#include "art/IconosJuego.h"
#include "art/ModelosCoches.h"
#include "art/TexturasCircuito.h"
#include "art/TexturasJuego.h"
#include "art/TrazadoCircuito.h"
#include "platform/TextureLibrary.h"
#include "track/CircuitoArchivo.h"

using engine::Vec3;

namespace {
// A square lap of 8 nodes, 100 units a side, with a kerb on the left from node 2 to node 3, the
// start at "Waypoint_19" and a pit lane of two nodes beside the first side.
CircuitoArchivo Cuadrado() {
    CircuitoArchivo c;
    const Vec3 p[8] = {{0, 0, 0},     {0, 0, 50},   {0, 0, 100}, {50, 0, 100},
                       {100, 0, 100}, {100, 0, 50}, {100, 0, 0}, {50, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        NodoCircuito n;
        n.nombre = i == 1 ? "Waypoint_19" : "Waypoint_" + std::to_string(i + 30);
        n.posicion = p[i];
        c.vuelta.push_back(n);
    }
    c.vuelta[0].es_punto_entrada_pitlane = true;
    for (int i = 0; i < 2; ++i) {
        NodoCircuito n;
        n.nombre = "Waypoint_Pitlane_" + std::to_string(i);
        n.posicion = {-15, 0, 30.0f + 30.0f * static_cast<float>(i)};
        n.siguiente = i == 0 ? "Waypoint_Pitlane_1" : "Waypoint_32";
        c.pitlane.push_back(n);
    }
    c.superficie.ancho_carretera = 12;
    c.superficie.pianos = {{2, 3, true}, {9, 40, false}};  // the second range is out of bounds
    return c;
}
}  // namespace

TEST(ArtKit, ARoadIsReadFromACircuitFile) {
    std::string error;
    auto t = TrazadoCircuito::DesdeArchivo(Cuadrado(), error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->puntos.size(), 8u);
    EXPECT_EQ(t->indice_salida, 1);
    EXPECT_FLOAT_EQ(t->puntos[0].ancho, 12);
    EXPECT_TRUE(t->puntos[2].piano_izquierdo && t->puntos[3].piano_izquierdo);
    EXPECT_FALSE(t->puntos[4].piano_izquierdo);
    for (const auto& p : t->puntos) EXPECT_FALSE(p.piano_derecho);
    ASSERT_EQ(t->pitlane.size(), 4u);  // entry on the lap, two pit nodes, the rejoin node
    EXPECT_EQ(t->pitlane.front(), Vec3(0, 0, 0));
    EXPECT_EQ(t->pitlane.back(), Vec3(0, 0, 100));
    EXPECT_NEAR(t->Longitud(), 400, 1e-3);
    EXPECT_NEAR(Vec3::Distance(t->Posicion(425), {0, 0, 25}), 0, 1e-3);  // wraps round the lap

    CircuitoArchivo corto;
    corto.vuelta.resize(2);
    EXPECT_FALSE(TrazadoCircuito::DesdeArchivo(corto, error));
    EXPECT_FALSE(error.empty());
}

TEST(ArtKit, TheRibbonCoversTheRoadAndKerbsOnlyWhereFlagged) {
    std::string error;
    auto t = *TrazadoCircuito::DesdeArchivo(Cuadrado(), error);
    engine::Mesh asfalto = CintaCarretera::Asfalto(t);
    EXPECT_EQ(asfalto.triangleCount(), 2u * 8u);  // a closed loop: one quad per segment
    for (const auto& v : asfalto.vertices) EXPECT_NEAR(v.normal.y, 1, 1e-5);
    // Every vertex sits half a road width from its node, to one side or the other.
    for (std::size_t i = 0; i < asfalto.vertices.size(); i += 2)
        EXPECT_NEAR(Vec3::Distance(asfalto.vertices[i].position, asfalto.vertices[i + 1].position), 12, 1e-3);

    engine::Mesh pianos = CintaCarretera::Pianos(t);
    EXPECT_EQ(pianos.triangleCount(), 2u);  // the one flagged segment, node 2 to node 3
    for (const auto& v : pianos.vertices) EXPECT_GT(v.position.z, 90);
    EXPECT_GT(CintaCarretera::Pitlane(t).triangleCount(), 6u);
    EXPECT_GT(CintaCarretera::Decorado(TrazadoCircuito::Ovalo()).triangleCount(), 500u);
}

TEST(ArtKit, CarsHaveFourWheelsAndSensibleSizes) {
    for (int c = 0; c < 3; ++c) {
        engine::Mesh body = ModelosCoches::Carroceria(c), details = ModelosCoches::Detalles(c);
        body.RecalculateBounds();
        EXPECT_GT(body.triangleCount(), 40u) << c;
        EXPECT_GT(details.triangleCount(), 20u) << c;
        EXPECT_GT(body.boundsRadius, 1.8f) << c;  // a car is several metres long
        EXPECT_LT(body.boundsRadius, 3.5f) << c;
        auto ruedas = ModelosCoches::Ruedas(c);
        ASSERT_EQ(ruedas.size(), 4u);
        EXPECT_GT(ruedas[0].posicion.z, 0);  // front wheels ahead, rear behind
        EXPECT_LT(ruedas[2].posicion.z, 0);
        EXPECT_LT(ruedas[0].posicion.x, 0);
        EXPECT_GT(ruedas[1].posicion.x, 0);
    }
}

TEST(ArtKit, EveryPictureTheRulesNameExists) {
    TexturasJuego::Registrar();
    TexturasCircuito::Registrar();
    IconosJuego::Registrar();
    std::vector<std::string> paths = {"Iconos/DRS", "Iconos/Aviso", "Iconos/Mano", "Iconos/AnilloParada",
                                      "UI/Panel"};
    for (int i = 0; i < 6; ++i) paths.push_back("Iconos/Neumatico_" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        for (const char* base : {"Iconos/Clima_", "Iconos/Conduccion_", "Iconos/Coche_", "Iconos/LuzSalida_"})
            paths.push_back(base + std::to_string(i));
    for (int i = 0; i <= 101; ++i) paths.push_back("Iconos/AnilloParada_" + std::to_string(i));
    for (int i = 0; i < 8; ++i) {
        paths.push_back("TexturasCoches/TexturasF1/Textura_" + std::to_string(i));
        paths.push_back("TexturasCoches/TexturasLemans/Carroceria_" + std::to_string(i));
        paths.push_back("TexturasCoches/TexturasF12022/Carroceria_" + std::to_string(i));
    }
    // The track dressing indexes road textures 0..4 and edge sets 0..3 and beyond.
    for (int i = 0; i < 5; ++i) paths.push_back("Circuito/Texturas/Asfalto_" + std::to_string(i));
    for (int i = 0; i < 4; ++i)
        for (const char* base : {"Circuito/Texturas/BordeRecta_", "Circuito/Texturas/BordeCurva_",
                                 "Circuito/Texturas/BordeCurvaCerrada_", "Circuito/Texturas/Arboles_",
                                 "Circuito/Texturas/Fondo_"})
            paths.push_back(base + std::to_string(i));
    for (const auto& p : paths) EXPECT_TRUE(engine::TextureLibrary::Has(p)) << p;
    EXPECT_FALSE(engine::TextureLibrary::Has("TexturasCoches/TexturasF1/Textura_8"));

    // The pit ring fills with its step: an empty ring, half, and full.
    auto lit = [](const engine::Texture* t) {
        int n = 0;
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x)
                if (t->Get(x, y).r > 0.8f && t->Get(x, y).b < 0.4f) ++n;
        return n;
    };
    int none = lit(engine::TextureLibrary::Load("Iconos/AnilloParada_0"));
    int half = lit(engine::TextureLibrary::Load("Iconos/AnilloParada_50"));
    int full = lit(engine::TextureLibrary::Load("Iconos/AnilloParada_100"));
    EXPECT_EQ(none, 0);
    EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.05);
}
