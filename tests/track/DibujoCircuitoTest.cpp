#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "CircuitosDePrueba.h"
#include "track/DibujoCircuito.h"

namespace {
bool Parecido(ImagenRgb::Color a, ImagenRgb::Color b) {
    return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
}
// Whether some pixel of the colour lies within `radio` pixels of (x, y).
bool HayColor(const ImagenRgb& img, float x, float y, ImagenRgb::Color c, int radio = 2) {
    for (int dy = -radio; dy <= radio; ++dy)
        for (int dx = -radio; dx <= radio; ++dx)
            if (Parecido(img.Pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy), c)) return true;
    return false;
}
}  // namespace

TEST(DibujoCircuito, DrawsDrsBrakingPointsPitStopsAndGridWhereTheyAre) {
    CircuitoArchivo c = CircuitoOvalo();
    ImagenRgb img = DibujoCircuito::Dibujar(c, 800);
    ASSERT_LE(std::max(img.ancho(), img.alto()), 800 + 40);
    // Map a world point to the picture the way the drawing does: fit the nodes into the frame.
    float min_x = 1e9f, max_x = -1e9f, min_z = 1e9f, max_z = -1e9f;
    for (const auto* lista : {&c.vuelta, &c.pitlane})
        for (const auto& n : *lista) {
            min_x = std::min(min_x, n.posicion.x), max_x = std::max(max_x, n.posicion.x);
            min_z = std::min(min_z, n.posicion.z), max_z = std::max(max_z, n.posicion.z);
        }
    float escala = (800.0f - 100) / std::max(max_x - min_x, max_z - min_z);
    auto X = [&](const engine::Vec3& p) { return (p.x - min_x) * escala + 50; };
    auto Y = [&](const engine::Vec3& p) { return (max_z - p.z) * escala + 80; };
    int drs = 0, frenada = 0;
    for (const auto& n : c.vuelta) {
        if (n.waypoint_zona_DRS && HayColor(img, X(n.posicion), Y(n.posicion), {60, 230, 90})) ++drs;
        if (n.waypoint_punto_frenada && HayColor(img, X(n.posicion), Y(n.posicion), {235, 50, 40})) ++frenada;
    }
    EXPECT_GT(drs, 40);
    EXPECT_GT(frenada, 4);
    for (const auto& p : c.pitlane)
        if (p.es_punto_parada_pitlane) {
            EXPECT_TRUE(HayColor(img, X(p.posicion), Y(p.posicion), {250, 210, 40})) << p.nombre;
        }
    EXPECT_TRUE(HayColor(img, X(c.parrilla[5].posicion), Y(c.parrilla[5].posicion), {250, 250, 250}));
}

TEST(DibujoCircuito, WritesAPngThatReadsBack) {
    ImagenRgb img = DibujoCircuito::Dibujar(CircuitoOvalo(), 400);
    std::string ruta = (std::filesystem::temp_directory_path() / "paddock_preview_test.png").string();
    std::string error;
    ASSERT_TRUE(img.GuardarPng(ruta, error)) << error;
    FILE* f = std::fopen(ruta.c_str(), "rb");
    ASSERT_TRUE(f);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    EXPECT_EQ(static_cast<int>(png_get_image_width(png, info)), img.ancho());
    EXPECT_EQ(static_cast<int>(png_get_image_height(png, info)), img.alto());
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    std::filesystem::remove(ruta);
    EXPECT_FALSE(img.GuardarPng("/nonexistent/dir/x.png", error));
}
