/*
 * Tests the preview pictures of circuits by looking at their pixels. The oval is drawn, world
 * positions are converted to picture coordinates with the same fit the drawing uses, and the
 * expected colours are searched for around them. Further tests write a picture to PNG and read it
 * back, and check that unusable circuits or sizes are refused with an error text. The position
 * test repeats the drawing's margins and scale, so a change to that layout has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "CircuitosDePrueba.h"
#include "platform/PngFile.h"
#include "track/DibujoCircuito.h"

using engine::Color;

namespace {
// The tolerance of 0.16 per channel is about 40 steps out of 255, which accepts blended edges;
// alpha is not compared.
bool Parecido(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.16f && std::abs(a.g - b.g) < 0.16f && std::abs(a.b - b.b) < 0.16f;
}
// Whether some pixel of the colour lies within `radio` pixels of (x, y).
bool HayColor(const engine::Texture& img, float x, float y, Color c, int radio = 2) {
    // Searches a square, not a circle: radio 2 covers 5 x 5 = 25 pixels, which absorbs the
    // rounding of the converted position.
    for (int dy = -radio; dy <= radio; ++dy)
        for (int dx = -radio; dx <= radio; ++dx)
            if (Parecido(img.Get(static_cast<int>(x) + dx, static_cast<int>(y) + dy), c)) return true;
    return false;
}

engine::Texture Dibujo(const CircuitoArchivo& c, int lado) {
    std::string error;
    auto img = DibujoCircuito::Dibujar(c, lado, error);
    EXPECT_TRUE(img) << error;
    // A failed drawing is reported above without ending the test, so a 1 x 1 picture stands in and
    // the caller still has something to read.
    return img ? *img : engine::Texture(1, 1);
}
}  // namespace

TEST(DibujoCircuito, DrawsDrsBrakingPointsPitStopsAndGridWhereTheyAre) {
    CircuitoArchivo c = CircuitoOvalo();
    engine::Texture img = Dibujo(c, 800);
    ASSERT_LE(std::max(img.width, img.height), 800 + 40);
    // Map a world point to the picture the way the drawing does: fit the nodes into the frame.
    float min_x = 1e9f, max_x = -1e9f, min_z = 1e9f, max_z = -1e9f;
    for (const auto* lista : {&c.vuelta, &c.pitlane})
        for (const auto& n : *lista) {
            // Pit nodes count towards the limits as well; leaving them out could shift and rescale
            // each position computed below.
            min_x = std::min(min_x, n.posicion.x), max_x = std::max(max_x, n.posicion.x);
            min_z = std::min(min_z, n.posicion.z), max_z = std::max(max_z, n.posicion.z);
        }
    // The larger extent is fitted into 700 pixels, leaving 50 on either side. The oval spans 1400
    // units in z, so one unit is about half a pixel.
    float escala = (800.0f - 100) / std::max(max_x - min_x, max_z - min_z);
    auto X = [&](const engine::Vec3& p) { return (p.x - min_x) * escala + 50; };
    // Picture rows grow downwards while z grows upwards, so z is flipped: the node with the
    // largest z lands on row 80.
    auto Y = [&](const engine::Vec3& p) { return (max_z - p.z) * escala + 80; };
    int drs = 0, frenada = 0;
    for (const auto& n : c.vuelta) {
        if (n.waypoint_zona_DRS && HayColor(img, X(n.posicion), Y(n.posicion), Color::FromRgb(60, 230, 90)))
            ++drs;
        if (n.waypoint_punto_frenada &&
            HayColor(img, X(n.posicion), Y(n.posicion), Color::FromRgb(235, 50, 40)))
            ++frenada;
    }
    // Lap marks are judged by count, which leaves room for some to be covered by other marks; the
    // pit stops below are checked one by one.
    EXPECT_GT(drs, 40);
    EXPECT_GT(frenada, 4);
    for (const auto& p : c.pitlane)
        if (p.es_punto_parada_pitlane) {
            EXPECT_TRUE(HayColor(img, X(p.posicion), Y(p.posicion), Color::FromRgb(250, 210, 40)))
                << p.nombre;
        }
    EXPECT_TRUE(
        HayColor(img, X(c.parrilla[5].posicion), Y(c.parrilla[5].posicion), Color::FromRgb(250, 250, 250)));
    EXPECT_TRUE(HayColor(img, 20, 20, Color::FromRgb(250, 250, 250), 6))
        << "the title in the top left corner";
}

TEST(DibujoCircuito, WritesAPngThatReadsBack) {
    engine::Texture img = Dibujo(CircuitoOvalo(), 400);
    std::string ruta = (std::filesystem::temp_directory_path() / "paddock_preview_test.png").string();
    std::string error;
    ASSERT_TRUE(engine::PngFile::Write(ruta, img, error)) << error;
    auto leida = engine::PngFile::Read(ruta, error);
    ASSERT_TRUE(leida) << error;
    EXPECT_EQ(leida->width, img.width);
    EXPECT_EQ(leida->height, img.height);
    // PNG is lossless, so the pixels must come back identical, not just similar.
    EXPECT_EQ(leida->rgba, img.rgba);
    std::filesystem::remove(ruta);
    EXPECT_FALSE(engine::PngFile::Write("/nonexistent/dir/x.png", img, error));
    EXPECT_NE(error.find("/nonexistent/dir/x.png"), std::string::npos) << error;
}

// Only a valid circuit is drawn (the drawing follows its kerb indices), and no picture grows past
// the sizes it can hold.
TEST(DibujoCircuito, RefusesInvalidCircuitsAndSizesItCannotHold) {
    struct Caso {
        const char* nombre;
        std::function<void(CircuitoArchivo&)> romper;
        int lado;
    };
    // Each case starts from a fresh sound oval and spoils one thing. The two size cases leave the
    // circuit alone, so only the side length can cause the refusal.
    const Caso casos[] = {
        {"a kerb before the first node",
         [](CircuitoArchivo& c) {
             c.superficie.pianos.push_back({-3, 4, true});
         },
         800},
        {"a kerb past the last node",
         [](CircuitoArchivo& c) {
             // 1 << 30 is 1073741824, far past the last index of the oval, 219.
             c.superficie.pianos.push_back({7, 1 << 30, false});
         },
         800},
        {"a node far above the road", [](CircuitoArchivo& c) { c.vuelta[9].posicion.y = 1e38f; }, 800},
        {"too large", [](CircuitoArchivo&) {}, 9999},
        {"too small", [](CircuitoArchivo&) {}, 12},
    };
    for (const Caso& caso : casos) {
        CircuitoArchivo c = CircuitoOvalo();
        caso.romper(c);
        std::string error;
        EXPECT_FALSE(DibujoCircuito::Dibujar(c, caso.lado, error)) << caso.nombre;
        EXPECT_FALSE(error.empty()) << caso.nombre;
    }
    std::string error;
    std::vector<engine::Texture> dibujos(9, Dibujo(CircuitoOvalo(), 400));
    auto hoja = DibujoCircuito::Hoja(dibujos, 400, error);
    ASSERT_TRUE(hoja) << error;
    // Nine drawings make three columns: 3 * 400 = 1200. At 4096 the sheet would be 12288 wide,
    // beyond the 8192 that the error has to mention.
    EXPECT_EQ(hoja->width, 1200);
    EXPECT_FALSE(DibujoCircuito::Hoja(dibujos, 4096, error)) << "three drawings of 4096 pixels side by side";
    EXPECT_NE(error.find("8192"), std::string::npos) << error;
}
