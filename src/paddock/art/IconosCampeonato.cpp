#include "art/IconosCampeonato.h"

#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;

namespace {
constexpr int kLado = 128;
const Color kClaro = Color::FromRgb(250, 250, 250);
const Color kOscuro = Color::FromRgb(28, 34, 46);
const Color kVerde = Color::FromRgb(60, 190, 100);

Texture Pendiente() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.Circle(64, 64, 62, kClaro);
    p.Circle(64, 64, 54, kOscuro);
    return t;
}

Texture Completada() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.Circle(64, 64, 62, kClaro);
    p.Circle(64, 64, 54, kVerde);
    return t;
}

Texture Flecha() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.Line(16, 64, 92, 64, 14, kClaro);
    p.Polygon({{80, 34}, {118, 64}, {80, 94}}, kClaro);
    return t;
}

Texture Copa() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.Ring(30, 46, 10, 18, kClaro, 180, 180);
    p.Ring(98, 46, 10, 18, kClaro, 0, 180);
    p.Polygon({{28, 16}, {100, 16}, {92, 60}, {72, 80}, {56, 80}, {36, 60}}, kClaro);
    p.RoundedRect(56, 78, 16, 22, 3, kClaro);
    p.RoundedRect(36, 98, 56, 16, 5, kClaro);
    return t;
}
}  // namespace

void IconosCampeonato::Registrar() {
    static bool registrados = false;
    if (registrados) return;
    registrados = true;
    engine::TextureLibrary::Register(kCarreraPendiente, Pendiente);
    engine::TextureLibrary::Register(kCarreraCompletada, Completada);
    engine::TextureLibrary::Register(kFlecha, Flecha);
    engine::TextureLibrary::Register(kCopa, Copa);
}
