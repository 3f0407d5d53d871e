#include "packaging/IconoJuego.h"

#include <cmath>

#include "platform/Color.h"
#include "platform/TexturePainter.h"

using engine::Color;

namespace {
const Color kFondoArriba = Color::FromRgb(38, 52, 84);
const Color kFondoAbajo = Color::FromRgb(14, 20, 34);
const Color kHierba = Color::FromRgb(46, 120, 62);
const Color kAsfalto = Color::FromRgb(70, 74, 82);
const Color kBordillo = Color::FromRgb(232, 236, 240);
const Color kCoche = Color::FromRgb(214, 38, 44);
const Color kCabina = Color::FromRgb(24, 26, 32);
}  // namespace

engine::Texture IconoJuego::Dibujar(int lado) {
    const float s = static_cast<float>(lado);
    engine::Texture fondo(lado, lado, Color::Clear());
    engine::TexturePainter(fondo).VerticalGradient(kFondoArriba, kFondoAbajo);
    // The gradient fills the square: cut it to a rounded tile.
    engine::Texture icono(lado, lado, Color::Clear());
    engine::Texture mascara(lado, lado, Color::Clear());
    engine::TexturePainter(mascara).RoundedRect(0.04f * s, 0.04f * s, 0.92f * s, 0.92f * s, 0.2f * s,
                                                Color::White());
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            Color c = fondo.Get(x, y);
            c.a = mascara.Get(x, y).a;
            icono.Set(x, y, c);
        }
    engine::TexturePainter p(icono);
    // The circuit: grass inside a ring of asphalt with white kerbs either side.
    const float cx = 0.5f * s, cy = 0.52f * s;
    p.Circle(cx, cy, 0.36f * s, kBordillo);
    p.Circle(cx, cy, 0.345f * s, kAsfalto);
    p.Circle(cx, cy, 0.225f * s, kBordillo);
    p.Circle(cx, cy, 0.21f * s, kHierba);
    // The chequered start line across the track at twelve o'clock.
    const int casillas = 4;
    const float ancho = 0.12f * s / casillas, alto = 0.12f * s / 3.0f;
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < casillas; ++col) {
            Color c = (fila + col) % 2 == 0 ? Color::White() : Color::Black();
            float x = cx - 0.06f * s + static_cast<float>(col) * ancho;
            float y = cy - 0.345f * s + static_cast<float>(fila) * alto;
            p.Block(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                    static_cast<int>(std::ceil(ancho)), static_cast<int>(std::ceil(alto)), c);
        }
    // The car on the right-hand side of the ring, nose up.
    const float car_x = cx + 0.285f * s, car_y = cy;
    p.RoundedRect(car_x - 0.045f * s, car_y - 0.09f * s, 0.09f * s, 0.18f * s, 0.03f * s, kCoche);
    p.RoundedRect(car_x - 0.028f * s, car_y - 0.03f * s, 0.056f * s, 0.06f * s, 0.015f * s, kCabina);
    return icono;
}
