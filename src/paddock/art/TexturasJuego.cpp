#include "art/TexturasJuego.h"

#include <string>

#include "platform/Random.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TextureLibrary;
using engine::TexturePainter;

namespace {
Texture Asfalto() {
    Texture t(256, 256);
    engine::Random r(5);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            float g = 0.30f + r.Real(-0.035f, 0.035f);
            t.Set(x, y, {g, g, g * 1.04f, 1});
        }
    t.repeat = true;
    return t;
}

Texture Hierba() {
    Texture t(128, 128);
    engine::Random r(6);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            bool franja = (y / 64) % 2 == 0;  // mown stripes
            float v = r.Real(-0.03f, 0.03f);
            Color c = franja ? Color{0.30f + v, 0.55f + v, 0.24f + v, 1}
                             : Color{0.27f + v, 0.49f + v, 0.21f + v, 1};
            t.Set(x, y, c);
        }
    t.repeat = true;
    return t;
}

Texture Librea(int i, int estilo) {
    Texture t(64, 64, TexturasJuego::ColorLibrea(i));
    TexturePainter p(t);
    Color acento = TexturasJuego::AcentoLibrea(i);
    // Each car family wears its accent differently: a centre stripe, a side band, or a sweep.
    if (estilo == 0) p.Polygon({{26, 0}, {38, 0}, {38, 64}, {26, 64}}, acento);
    if (estilo == 1) p.Polygon({{0, 36}, {64, 28}, {64, 40}, {0, 48}}, acento);
    if (estilo == 2) p.Polygon({{0, 64}, {20, 64}, {64, 10}, {64, 0}, {50, 0}}, acento);
    return t;
}

Texture Redondeado(int lado, float radio, Color relleno, Color borde, int slice) {
    Texture t(lado, lado);
    TexturePainter p(t);
    float s = static_cast<float>(lado);
    p.RoundedRect(0, 0, s, s, radio, borde);
    p.RoundedRect(3, 3, s - 6, s - 6, radio - 3, relleno);
    t.sliceBorder = slice;
    return t;
}
}  // namespace

Color TexturasJuego::ColorLibrea(int i) {
    static const Color k[kLibreas] = {Color::FromRgb(206, 30, 38),   Color::FromRgb(26, 86, 196),
                                      Color::FromRgb(20, 140, 84),   Color::FromRgb(244, 128, 20),
                                      Color::FromRgb(180, 186, 194), Color::FromRgb(246, 204, 28),
                                      Color::FromRgb(30, 32, 38),    Color::FromRgb(120, 60, 180)};
    return k[((i % kLibreas) + kLibreas) % kLibreas];
}

Color TexturasJuego::AcentoLibrea(int i) {
    static const Color k[kLibreas] = {Color::FromRgb(250, 250, 250), Color::FromRgb(250, 210, 40),
                                      Color::FromRgb(240, 240, 240), Color::FromRgb(30, 40, 60),
                                      Color::FromRgb(20, 160, 160),  Color::FromRgb(30, 30, 34),
                                      Color::FromRgb(230, 40, 40),   Color::FromRgb(250, 250, 250)};
    return k[((i % kLibreas) + kLibreas) % kLibreas];
}

void TexturasJuego::Registrar() {
    TextureLibrary::Register("Circuito/Texturas/Asfalto", Asfalto);
    TextureLibrary::Register("Circuito/Texturas/Hierba", Hierba);
    const char* familias[3] = {"TexturasCoches/TexturasF1/Textura_",
                               "TexturasCoches/TexturasLemans/Carroceria_",
                               "TexturasCoches/TexturasF12022/Carroceria_"};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kLibreas; ++i)
            TextureLibrary::Register(familias[c] + std::to_string(i), [i, c] { return Librea(i, c); });
    TextureLibrary::Register("TexturasCoches/Base", [] {
        Texture t(64, 64, Color::White());
        TexturePainter(t).Polygon({{28, 0}, {36, 0}, {36, 64}, {28, 64}}, Color::FromRgb(214, 218, 224));
        return t;
    });
    TextureLibrary::Register("UI/Panel", [] {
        return Redondeado(64, 18, Color::FromRgb(255, 255, 255), Color::FromRgb(255, 255, 255), 20);
    });
    TextureLibrary::Register("UI/Boton", [] {
        return Redondeado(64, 16, Color::FromRgb(255, 255, 255), Color::FromRgb(205, 210, 218), 20);
    });
    TextureLibrary::Register("UI/Circulo", [] {
        Texture t(128, 128);
        TexturePainter(t).Circle(64, 64, 62, Color::White());
        return t;
    });
}
