#include "art/IconosJuego.h"

#include <cmath>
#include <string>

#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TextureLibrary;
using engine::TexturePainter;

namespace {
constexpr int kLado = 128;
const Color kContorno = Color::FromRgb(250, 250, 250);
const Color kOscuro = Color::FromRgb(28, 30, 36);

Texture Lienzo() {
    return Texture(kLado, kLado);
}

Texture Neumatico(int tipo) {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.Circle(64, 64, 62, kContorno);
    p.Circle(64, 64, 58, kOscuro);
    p.Ring(64, 64, 38, 48, IconosJuego::ColorNeumatico(tipo));
    p.Circle(64, 64, 24, Color::FromRgb(70, 74, 82));
    p.Circle(64, 64, 8, Color::FromRgb(150, 154, 162));
    if (tipo >= 4) {  // rain tyres show tread grooves across the band
        for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 0.785398f;
            p.Line(64 + 36 * std::sin(a), 64 - 36 * std::cos(a), 64 + 52 * std::sin(a + 0.25f),
                   64 - 52 * std::cos(a + 0.25f), 4, kOscuro);
        }
    }
    return t;
}

void Nube(TexturePainter& p, float x, float y, float s, Color c) {
    p.Circle(x - 22 * s, y + 6 * s, 18 * s, c);
    p.Circle(x, y - 8 * s, 24 * s, c);
    p.Circle(x + 24 * s, y + 4 * s, 19 * s, c);
    p.RoundedRect(x - 40 * s, y + 2 * s, 82 * s, 24 * s, 12 * s, c);
}

void Sol(TexturePainter& p, float x, float y, float r) {
    Color amarillo = Color::FromRgb(255, 196, 36);
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 0.785398f;
        p.Line(x + (r + 6) * std::sin(a), y - (r + 6) * std::cos(a), x + (r + 18) * std::sin(a),
               y - (r + 18) * std::cos(a), 7, amarillo);
    }
    p.Circle(x, y, r, amarillo);
}

Texture Clima(int i) {
    Texture t = Lienzo();
    TexturePainter p(t);
    if (i == 0) {
        Sol(p, 64, 64, 28);
    } else if (i == 1) {
        Sol(p, 80, 44, 20);
        Nube(p, 58, 74, 1.05f, kContorno);
        Nube(p, 58, 74, 0.95f, Color::FromRgb(196, 204, 214));
    } else {
        Nube(p, 64, 50, 1.05f, kContorno);
        Nube(p, 64, 50, 0.95f, Color::FromRgb(120, 132, 150));
        for (int k = 0; k < 4; ++k) {
            float x = 34 + 20 * static_cast<float>(k);
            p.Line(x, 90, x - 8, 116, 6, Color::FromRgb(70, 150, 240));
        }
    }
    return t;
}

Texture Conduccion(int estilo) {
    Texture t = Lienzo();
    TexturePainter p(t);
    Color colores[3] = {Color::FromRgb(52, 190, 96), Color::FromRgb(250, 196, 40),
                        Color::FromRgb(236, 60, 52)};
    p.Circle(64, 64, 62, kContorno);
    p.Circle(64, 64, 58, kOscuro);
    int n = estilo + 1;
    for (int k = 0; k < n; ++k) {
        float y = 64 + (static_cast<float>(n - 1) / 2 - static_cast<float>(k)) * 20 + 10;
        p.Line(36, y, 64, y - 22, 11, colores[estilo]);
        p.Line(64, y - 22, 92, y, 11, colores[estilo]);
    }
    return t;
}

Texture CocheVisto(int coche) {
    Texture t = Lienzo();
    TexturePainter p(t);
    Color cuerpo = Color::FromRgb(226, 50, 50), negro = kOscuro;
    if (coche == 1) {
        p.RoundedRect(34, 14, 60, 100, 22, kContorno);
        p.RoundedRect(38, 18, 52, 92, 18, cuerpo);
        p.RoundedRect(48, 44, 32, 30, 10, Color::FromRgb(50, 68, 92));
        p.RoundedRect(30, 104, 68, 10, 3, negro);
        return t;
    }
    bool moderno = coche == 2;
    for (float y : {30.0f, 94.0f})
        for (float x : {34.0f, 94.0f}) p.RoundedRect(x - 9, y - 13, 18, 26, 5, negro);
    p.RoundedRect(moderno ? 20 : 26, 8, moderno ? 88 : 76, 10, 3, negro);  // front wing
    p.RoundedRect(38, 108, 52, 12, 3, negro);                              // rear wing
    p.Polygon({{58, 12}, {70, 12}, {76, 60}, {84, 96}, {44, 96}, {52, 60}}, cuerpo);
    p.Circle(64, 62, 8, Color::FromRgb(250, 206, 40));
    if (moderno) p.Ring(64, 62, 11, 14, negro);
    return t;
}

Texture Luz(int estado) {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.RoundedRect(14, 14, 100, 100, 24, kOscuro);
    Color c = estado == 1   ? Color::FromRgb(240, 40, 36)
              : estado == 2 ? Color::FromRgb(40, 220, 90)
                            : Color::FromRgb(64, 66, 74);
    if (estado) p.Circle(64, 64, 42, {c.r, c.g, c.b, 0.35f});
    p.Circle(64, 64, 34, c);
    return t;
}

Texture Drs() {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.RoundedRect(4, 28, 120, 72, 18, kContorno);
    p.RoundedRect(8, 32, 112, 64, 15, Color::FromRgb(30, 170, 80));
    // An open rear wing: two flaps apart.
    p.Line(30, 76, 98, 76, 8, kContorno);
    p.Line(34, 58, 94, 46, 8, kContorno);
    return t;
}

Texture Aviso(int tipo) {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.Polygon({{64, 6}, {124, 114}, {4, 114}}, kContorno);
    p.Polygon({{64, 18}, {113, 107}, {15, 107}}, Color::FromRgb(250, 190, 30));
    if (tipo == 0) {
        p.Line(64, 44, 64, 80, 11, kOscuro);
        p.Circle(64, 95, 6.5f, kOscuro);
    } else if (tipo == 1) {
        p.Ring(64, 78, 12, 22, kOscuro);
    } else {
        p.Circle(64, 84, 16, kOscuro);
        p.Polygon({{64, 46}, {78, 78}, {50, 78}}, kOscuro);
    }
    return t;
}

// A hand pointing up: index finger, folded fingers, thumb, cuff; outlined. Pressing, it is lower
// and a ring spreads from the fingertip.
Texture Mano(bool pulsando) {
    Texture t = Lienzo();
    TexturePainter p(t);
    Color piel = Color::FromRgb(255, 214, 170);
    float d = pulsando ? 8.0f : 0.0f;
    if (pulsando) p.Ring(62, 12, 10, 15, Color::FromRgb(250, 250, 250, 200));
    for (int pass = 0; pass < 2; ++pass) {
        float g = pass == 0 ? 5.0f : 0.0f;
        Color c = pass == 0 ? kOscuro : piel;
        p.RoundedRect(52 - g, 8 + d - g, 20 + 2 * g, 70 - d + 2 * g, 10 + g, c);
        p.RoundedRect(40 - g, 52 - g, 56 + 2 * g, 48 + 2 * g, 16 + g, c);
        p.RoundedRect(26 - g, 60 - g, 24 + 2 * g, 18 + 2 * g, 9 + g, c);
    }
    p.RoundedRect(42, 100, 52, 20, 4, Color::FromRgb(60, 120, 220));
    return t;
}

// Eight dots round a circle, dot `paso` lit and the two before it fading: one frame of a wait.
Texture Cargando(int paso) {
    Texture t = Lienzo();
    TexturePainter p(t);
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 0.785398f;
        int atras = (paso - k + 8) % 8;  // how many frames ago this dot was lit
        int alfa = atras == 0 ? 255 : atras == 1 ? 170 : atras == 2 ? 110 : 60;
        p.Circle(64 + 44 * std::sin(a), 64 - 44 * std::cos(a), 11, Color::FromRgb(250, 250, 250, alfa));
    }
    return t;
}

Texture Anillo(int paso) {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.Ring(64, 64, 42, 58, Color::FromRgb(40, 44, 52, 200));
    float barrido = 360.0f * static_cast<float>(std::min(paso, 100)) / 100.0f;
    Color c = paso >= 101 ? Color::FromRgb(50, 210, 100) : Color::FromRgb(250, 200, 40);
    if (barrido > 0) p.Ring(64, 64, 44, 56, c, 0, barrido);
    return t;
}
}  // namespace

Color IconosJuego::ColorNeumatico(int tipo) {
    static const Color k[6] = {Color::FromRgb(168, 80, 220), Color::FromRgb(230, 40, 40),
                               Color::FromRgb(250, 204, 20), Color::FromRgb(240, 240, 240),
                               Color::FromRgb(44, 180, 80),  Color::FromRgb(40, 120, 230)};
    return k[tipo < 0 ? 0 : tipo > 5 ? 5 : tipo];
}

Texture IconosJuego::AnilloParada(int paso) {
    return Anillo(paso);
}

void IconosJuego::RegistrarCargando() {
    for (int k = 0; k < kFotogramasCargando; ++k)
        TextureLibrary::Register("Iconos/Cargando_" + std::to_string(k), [k] { return Cargando(k); });
}

void IconosJuego::Registrar() {
    for (int i = 0; i < 6; ++i)
        TextureLibrary::Register("Iconos/Neumatico_" + std::to_string(i), [i] { return Neumatico(i); });
    for (int i = 0; i < 3; ++i) {
        TextureLibrary::Register("Iconos/Clima_" + std::to_string(i), [i] { return Clima(i); });
        TextureLibrary::Register("Iconos/Conduccion_" + std::to_string(i), [i] { return Conduccion(i); });
        TextureLibrary::Register("Iconos/Coche_" + std::to_string(i), [i] { return CocheVisto(i); });
        TextureLibrary::Register("Iconos/LuzSalida_" + std::to_string(i), [i] { return Luz(i); });
    }
    TextureLibrary::Register("Iconos/DRS", Drs);
    TextureLibrary::Register("Iconos/Aviso", [] { return Aviso(0); });
    TextureLibrary::Register("Iconos/AvisoNeumaticos", [] { return Aviso(1); });
    TextureLibrary::Register("Iconos/AvisoCombustible", [] { return Aviso(2); });
    TextureLibrary::Register("Iconos/Mano", [] { return Mano(false); });
    TextureLibrary::Register("Iconos/ManoPulsando", [] { return Mano(true); });
    RegistrarCargando();
    TextureLibrary::Register("Iconos/AnilloParada", [] { return Anillo(100); });
    for (int i = 0; i <= 101; ++i)
        TextureLibrary::Register("Iconos/AnilloParada_" + std::to_string(i), [i] { return Anillo(i); });
}
