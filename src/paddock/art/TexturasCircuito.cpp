#include "art/TexturasCircuito.h"

#include <cmath>
#include <string>

#include "platform/Random.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TextureLibrary;
using engine::TexturePainter;

namespace {
Color Mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Texture Asfalto(int i) {
    static const Color base[TexturasCircuito::kAsfaltos] = {
        Color::FromRgb(78, 78, 82), Color::FromRgb(52, 53, 58), Color::FromRgb(88, 82, 76),
        Color::FromRgb(96, 96, 98), Color::FromRgb(44, 45, 50)};
    Texture t(256, 256);
    engine::Random r(static_cast<std::uint64_t>(11 + i));
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float n = r.Real(-0.04f, 0.04f);
            // Worn surfaces show the two racing lines a shade darker.
            float linea = i == 3 && (std::abs(x - 90) < 18 || std::abs(x - 166) < 18) ? -0.05f : 0.0f;
            Color c = base[i];
            t.Set(x, y, {c.r + n + linea, c.g + n + linea, c.b + n + linea, 1});
        }
    t.repeat = true;
    return t;
}

// Kerb stripes across the road direction (v runs along the road): two colours, `franjas` bands per tile.
Texture Bordillo(Color a, Color b, int franjas) {
    Texture t(32, 64);
    for (int y = 0; y < t.height; ++y) {
        bool primera = (y * franjas / t.height) % 2 == 0;
        for (int x = 0; x < t.width; ++x) {
            float sombra = x < 3 || x > 28 ? 0.85f : 1.0f;  // a darker lip at both edges
            Color c = primera ? a : b;
            t.Set(x, y, {c.r * sombra, c.g * sombra, c.b * sombra, 1});
        }
    }
    t.repeat = true;
    return t;
}

const Color kJuegos[TexturasCircuito::kBordes][2] = {
    {Color::FromRgb(214, 38, 38), Color::FromRgb(240, 240, 236)},
    {Color::FromRgb(30, 90, 200), Color::FromRgb(240, 240, 236)},
    {Color::FromRgb(40, 150, 70), Color::FromRgb(240, 240, 236)},
    {Color::FromRgb(240, 190, 20), Color::FromRgb(30, 30, 34)},
    {Color::FromRgb(214, 38, 38), Color::FromRgb(30, 90, 200)},
    {Color::FromRgb(240, 120, 20), Color::FromRgb(240, 240, 236)}};

Texture Follaje(int i) {
    static const Color k[TexturasCircuito::kBordes] = {
        Color::FromRgb(58, 112, 56),  Color::FromRgb(70, 128, 60), Color::FromRgb(90, 120, 50),
        Color::FromRgb(150, 120, 50), Color::FromRgb(50, 96, 70),  Color::FromRgb(120, 140, 60)};
    Texture t(64, 64, k[i]);
    TexturePainter p(t);
    engine::Random r(static_cast<std::uint64_t>(31 + i));
    for (int n = 0; n < 40; ++n)
        p.Circle(r.Real(0, 64), r.Real(0, 64), r.Real(3, 7),
                 Mezcla(k[i], Color::FromRgb(230, 240, 200), r.Real(0.05f, 0.25f)));
    t.repeat = true;
    return t;
}

Texture Publicidad(int i) {
    static const Color fondo[TexturasCircuito::kPublicidad] = {
        Color::FromRgb(250, 200, 30), Color::FromRgb(30, 120, 210), Color::FromRgb(240, 240, 240)};
    static const Color marca[TexturasCircuito::kPublicidad] = {
        Color::FromRgb(200, 30, 30), Color::FromRgb(250, 250, 250), Color::FromRgb(20, 140, 80)};
    Texture t(256, 64, fondo[i]);
    TexturePainter p(t);
    // An invented maker's mark: a roundel and a bold bar, repeated.
    for (int k = 0; k < 2; ++k) {
        float x = 20 + 128 * static_cast<float>(k);
        p.Circle(x + 16, 32, 16, marca[i]);
        p.RoundedRect(x + 40, 22, 70, 20, 6, marca[i]);
    }
    return t;
}

Texture Fondo(int i) {
    static const Color cenit[TexturasCircuito::kFondos] = {
        Color::FromRgb(50, 110, 196), Color::FromRgb(96, 140, 196), Color::FromRgb(110, 118, 130),
        Color::FromRgb(78, 104, 160)};
    static const Color horizonte[TexturasCircuito::kFondos] = {
        Color::FromRgb(196, 222, 240), Color::FromRgb(214, 224, 232), Color::FromRgb(176, 180, 186),
        Color::FromRgb(250, 170, 110)};
    Texture t(512, 256);
    for (int y = 0; y < t.height; ++y) {
        float altura = 1.0f - static_cast<float>(y) / static_cast<float>(t.height) /
                                  2;  // 1 at the top, 0 at the horizon
        Color c = altura >= 0 ? Mezcla(horizonte[i], cenit[i], std::sqrt(altura))
                              : Mezcla(horizonte[i], Color::FromRgb(110, 128, 96), -altura * 4);
        for (int x = 0; x < t.width; ++x) t.Set(x, y, c);
    }
    TexturePainter p(t);
    engine::Random r(static_cast<std::uint64_t>(51 + i));
    int nubes = i == 0 ? 10 : i == 2 ? 60 : 24;
    for (int n = 0; n < nubes; ++n) {
        float x = r.Real(0, 512), y = r.Real(40, 118), s = r.Real(6, 16);
        Color blanco =
            i == 3 ? Color::FromRgb(255, 214, 190, 120) : Color::FromRgb(250, 252, 255, i == 2 ? 150 : 110);
        for (int k = 0; k < 5; ++k)
            p.Circle(x + static_cast<float>(k) * s * 0.8f, y + r.Real(-3, 3), s * r.Real(0.7f, 1.1f), blanco);
    }
    t.repeat = true;
    return t;
}
}  // namespace

void TexturasCircuito::Registrar() {
    for (int i = 0; i < kAsfaltos; ++i)
        TextureLibrary::Register("Circuito/Texturas/Asfalto_" + std::to_string(i),
                                 [i] { return Asfalto(i); });
    for (int i = 0; i < kBordes; ++i) {
        const Color a = kJuegos[i][0], b = kJuegos[i][1];
        TextureLibrary::Register("Circuito/Texturas/BordeRecta_" + std::to_string(i),
                                 [a, b] { return Bordillo(a, b, 2); });
        TextureLibrary::Register("Circuito/Texturas/BordeCurva_" + std::to_string(i),
                                 [a, b] { return Bordillo(a, b, 4); });
        TextureLibrary::Register("Circuito/Texturas/BordeCurvaCerrada_" + std::to_string(i),
                                 [a, b] { return Bordillo(a, b, 8); });
        TextureLibrary::Register("Circuito/Texturas/Arboles_" + std::to_string(i),
                                 [i] { return Follaje(i); });
    }
    for (int i = 0; i < kPublicidad; ++i)
        TextureLibrary::Register("Circuito/Texturas/Publicidad_" + std::to_string(i),
                                 [i] { return Publicidad(i); });
    for (int i = 0; i < kFondos; ++i)
        TextureLibrary::Register("Circuito/Texturas/Fondo_" + std::to_string(i), [i] { return Fondo(i); });
}
