#include "scenes/IconosModoJuego.h"

#include <cmath>

#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;

namespace {
constexpr int kLado = 128;

Texture Bandera(Color fondo) {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.RoundedRect(4, 4, 120, 120, 24, fondo);
    const float x0 = 30, y0 = 30, celda = 17;
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 4; ++col) {
            Color c = (fila + col) % 2 ? Color::FromRgb(20, 24, 30) : Color::White();
            p.RoundedRect(x0 + celda * static_cast<float>(col), y0 + celda * static_cast<float>(fila), celda,
                          celda, 0, c);
        }
    p.Line(28, 30, 28, 104, 5, Color::White());
    return t;
}

Texture Reloj() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.RoundedRect(4, 4, 120, 120, 24, Color::FromRgb(20, 60, 140));
    p.Circle(64, 64, 42, Color::White());
    p.Ring(64, 64, 38, 42, Color::FromRgb(20, 24, 30));
    for (int h = 0; h < 12; ++h) {
        float a = static_cast<float>(h) * 3.14159265f / 6.0f;
        p.Line(64 + 31 * std::sin(a), 64 - 31 * std::cos(a), 64 + 36 * std::sin(a), 64 - 36 * std::cos(a), 3,
               Color::FromRgb(20, 24, 30));
    }
    p.Line(64, 64, 64, 36, 5, Color::FromRgb(20, 24, 30));
    p.Line(64, 64, 84, 72, 4, Color::FromRgb(200, 30, 30));
    return t;
}
}  // namespace

void IconosModoJuego::Registrar() {
    engine::TextureLibrary::Register("Iconos/Modo_0", [] { return Bandera(Color::FromRgb(30, 120, 60)); });
    engine::TextureLibrary::Register("Iconos/Modo_1", Reloj);
    engine::TextureLibrary::Register("Iconos/Modo_2", [] { return Bandera(Color::FromRgb(190, 30, 40)); });
}
