#include "art/DibujosIconosCarrera.h"

#include <cmath>

#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;
using Punto = engine::TexturePainter::Point;

namespace {
constexpr int kLado = 128;
constexpr float kGrado = 0.017453292f;
const Color kContorno = Color::FromRgb(250, 250, 250);
const Color kOscuro = Color::FromRgb(28, 30, 36);
const Color kGlifo = Color::FromRgb(244, 246, 250);
const Color kAmarillo = Color::FromRgb(250, 196, 40);
const Color kVerde = Color::FromRgb(60, 200, 96);
const Color kRojo = Color::FromRgb(226, 52, 46);
const Color kNaranja = Color::FromRgb(240, 146, 40);
const Color kAzul = Color::FromRgb(54, 140, 236);

Texture Lienzo(int ancho = kLado, int alto = kLado) {
    return Texture(ancho, alto);
}

// Point at `radio` from the centre, `angulo` degrees clockwise from twelve o'clock.
Punto Polar(float cx, float cy, float radio, float angulo) {
    return {cx + radio * std::sin(angulo * kGrado), cy - radio * std::cos(angulo * kGrado)};
}

// A light-edged round badge, the backdrop of the icons that must read over the 3D view.
void Insignia(TexturePainter& p, Color relleno) {
    p.Circle(64, 64, 62, kContorno);
    p.Circle(64, 64, 57, relleno);
}

void Triangulo(TexturePainter& p) {
    p.Polygon({{64, 6}, {124, 114}, {4, 114}}, kContorno);
    p.Polygon({{64, 18}, {113, 107}, {15, 107}}, Color::FromRgb(250, 190, 30));
}

// The engine block: head, block, sump, mounts, seen from the side; (x, y) its top-left, s its scale.
void BloqueMotor(TexturePainter& p, float x, float y, float s, Color c) {
    p.RoundedRect(x + 12 * s, y, 46 * s, 14 * s, 4 * s, c);           // rocker cover
    p.RoundedRect(x, y + 12 * s, 70 * s, 50 * s, 6 * s, c);           // block
    p.RoundedRect(x - 12 * s, y + 24 * s, 14 * s, 26 * s, 3 * s, c);  // mount
    p.RoundedRect(x + 68 * s, y + 28 * s, 14 * s, 18 * s, 3 * s, c);  // exhaust
    p.RoundedRect(x + 14 * s, y + 60 * s, 42 * s, 12 * s, 3 * s, c);  // sump
}

void Flecha(TexturePainter& p, bool arriba, Color c) {
    std::vector<Punto> f = {{64, 20}, {102, 62}, {78, 62}, {78, 106}, {50, 106}, {50, 62}, {26, 62}};
    if (!arriba)
        for (Punto& q : f) q.y = 128 - q.y;
    p.Polygon(f, c);
}
}  // namespace

Texture DibujosIconosCarrera::Gasolina() {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.RoundedRect(22, 16, 56, 94, 9, kVerde);   // pump body
    p.RoundedRect(32, 28, 36, 26, 5, kOscuro);  // gauge window
    p.RoundedRect(14, 104, 72, 14, 5, kVerde);  // base
    p.Line(78, 40, 98, 54, 8, kVerde);          // hose
    p.Line(98, 54, 98, 94, 8, kVerde);
    p.Line(98, 94, 84, 102, 8, kVerde);
    p.RoundedRect(90, 22, 16, 30, 5, kVerde);  // nozzle
    return t;
}

Texture DibujosIconosCarrera::Motor() {
    Texture t = Lienzo();
    TexturePainter p(t);
    BloqueMotor(p, 26, 24, 1.0f, kNaranja);
    p.Circle(61, 61, 11, kOscuro);
    return t;
}

Texture DibujosIconosCarrera::PistaMojada() {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.Polygon({{64, 2}, {100, 66}, {28, 66}}, kContorno);
    p.Circle(64, 78, 40, kContorno);
    p.Polygon({{64, 14}, {93, 68}, {35, 68}}, kAzul);
    p.Circle(64, 78, 34, kAzul);
    p.Circle(52, 80, 9, Color::FromRgb(170, 214, 255));  // the shine
    return t;
}

Texture DibujosIconosCarrera::Pitstop() {
    Texture t = Lienzo();
    TexturePainter p(t);
    Insignia(p, kAmarillo);
    // A spanner across the badge: shaft, open jaw at the top right, ring at the bottom left.
    p.Line(42, 86, 80, 48, 17, kOscuro);
    p.Circle(84, 44, 22, kOscuro);
    p.Line(86, 42, 104, 24, 15, kAmarillo);
    p.Circle(90, 38, 8, kAmarillo);
    p.Circle(40, 88, 15, kOscuro);
    p.Circle(40, 88, 6, kAmarillo);
    return t;
}

Texture DibujosIconosCarrera::Mensaje(int indice) {
    Texture t = Lienzo();
    TexturePainter p(t);
    if (indice == 1 || indice == 2) {
        Insignia(p, indice == 1 ? kVerde : kRojo);
        Flecha(p, indice == 1, kGlifo);
        return t;
    }
    if (indice == 3) {
        Triangulo(p);
        p.Line(64, 44, 64, 80, 11, kOscuro);
        p.Circle(64, 95, 6.5f, kOscuro);
        return t;
    }
    // The chequered flag on its pole.
    p.RoundedRect(18, 10, 12, 110, 5, kContorno);
    p.RoundedRect(28, 14, 88, 64, 4, kContorno);
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 4; ++col)
            if ((fila + col) % 2 == 0)
                p.RoundedRect(32.0f + 20.0f * static_cast<float>(col),
                              18.0f + 19.0f * static_cast<float>(fila), 20, 19, 1, kOscuro);
    return t;
}

Texture DibujosIconosCarrera::AvisoMotor() {
    Texture t = Lienzo();
    TexturePainter p(t);
    Triangulo(p);
    BloqueMotor(p, 44, 56, 0.5f, kOscuro);
    return t;
}

Texture DibujosIconosCarrera::BotonAjustes() {
    Texture t = Lienzo();
    TexturePainter p(t);
    // A gear: eight teeth round a ring, the centre left clear.
    for (int k = 0; k < 8; ++k) {
        float a = 45.0f * static_cast<float>(k);
        p.Polygon({Polar(64, 64, 34, a - 14), Polar(64, 64, 54, a - 9), Polar(64, 64, 54, a + 9),
                   Polar(64, 64, 34, a + 14)},
                  kGlifo);
    }
    p.Ring(64, 64, 17, 40, kGlifo);
    return t;
}

Texture DibujosIconosCarrera::BotonEstado() {
    Texture t = Lienzo();
    TexturePainter p(t);
    // A gauge: an open dial with a red sector, the needle and its hub.
    p.Ring(64, 72, 40, 52, kGlifo, -125, 250);
    p.Ring(64, 72, 40, 52, kRojo, 80, 45);
    for (int k = 0; k <= 4; ++k) {
        float a = -110.0f + 55.0f * static_cast<float>(k);
        Punto a0 = Polar(64, 72, 28, a), a1 = Polar(64, 72, 36, a);
        p.Line(a0.x, a0.y, a1.x, a1.y, 5, kGlifo);
    }
    Punto punta = Polar(64, 72, 38, 40);
    p.Line(64, 72, punta.x, punta.y, 8, kAmarillo);
    p.Circle(64, 72, 10, kGlifo);
    return t;
}

Texture DibujosIconosCarrera::BotonConduccion() {
    Texture t = Lienzo();
    TexturePainter p(t);
    // A steering wheel: rim, hub and three spokes.
    p.Ring(64, 64, 42, 54, kGlifo);
    p.Line(64, 70, 16, 60, 12, kGlifo);
    p.Line(64, 70, 112, 60, 12, kGlifo);
    p.Line(64, 70, 64, 112, 12, kGlifo);
    p.Circle(64, 68, 15, kGlifo);
    p.Circle(64, 68, 6, kAmarillo);
    return t;
}

Texture DibujosIconosCarrera::BotonNeumaticos() {
    Texture t = Lienzo();
    TexturePainter p(t);
    // A tyre face on, as the compound icons draw it: light tread, dark sidewall, coloured band, rim.
    p.Circle(64, 64, 58, kGlifo);
    p.Circle(64, 64, 47, Color::FromRgb(40, 44, 54));
    p.Ring(64, 64, 32, 40, kAmarillo);
    p.Circle(64, 64, 20, Color::FromRgb(150, 154, 162));
    p.Circle(64, 64, 7, Color::FromRgb(70, 74, 82));
    return t;
}

Texture DibujosIconosCarrera::BotonPausa() {
    Texture t = Lienzo();
    TexturePainter p(t);
    p.RoundedRect(30, 22, 24, 84, 7, kGlifo);
    p.RoundedRect(74, 22, 24, 84, 7, kGlifo);
    return t;
}

Texture DibujosIconosCarrera::Camara(bool frontal) {
    Texture t = Lienzo();
    TexturePainter p(t);
    // What each view shows: the car head on (front wing low, nose, helmet) or from behind (rear wing
    // high on its pillars, the red rain light between the big rear wheels).
    if (frontal) {
        for (float x : {8.0f, 94.0f}) p.RoundedRect(x, 56, 26, 44, 6, kGlifo);
        p.RoundedRect(34, 70, 60, 22, 8, kGlifo);
        p.Polygon({{52, 104}, {76, 104}, {71, 60}, {57, 60}}, kGlifo);
        p.RoundedRect(56, 30, 16, 18, 4, kGlifo);
        p.Circle(64, 52, 12, kAmarillo);
        p.RoundedRect(6, 100, 116, 10, 3, kGlifo);
        for (float x : {4.0f, 118.0f}) p.RoundedRect(x, 90, 6, 22, 2, kGlifo);
        return t;
    }
    for (float x : {6.0f, 92.0f}) p.RoundedRect(x, 54, 30, 52, 7, kGlifo);
    p.Circle(64, 50, 11, kAmarillo);
    p.RoundedRect(36, 62, 56, 36, 10, kGlifo);
    p.RoundedRect(60, 34, 8, 30, 3, kGlifo);
    p.RoundedRect(8, 20, 112, 15, 4, kGlifo);
    for (float x : {8.0f, 112.0f}) p.RoundedRect(x, 20, 8, 40, 3, kGlifo);
    p.RoundedRect(40, 98, 48, 8, 3, kGlifo);
    p.RoundedRect(55, 84, 18, 10, 3, kRojo);
    return t;
}

Texture DibujosIconosCarrera::Carril(int carril) {
    Texture t = Lienzo(128, 20);
    TexturePainter p(t);
    Color c = carril == 3 ? kNaranja : Color::FromRgb(255, 214, 0);
    p.RoundedRect(1, 1, 126, 18, 9, c);
    p.RoundedRect(10, 6, 108, 5, 2.5f, Color::FromRgb(255, 246, 190));
    return t;
}

namespace {
// The rows [desde, desde + alto) of a picture: the side views are drawn on a tall canvas and kept
// where the car is, so they fill the wide boxes of the menus.
Texture Recorte(const Texture& t, int desde, int alto) {
    Texture r(t.width, alto);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < t.width; ++x) r.Set(x, y, t.Get(x, y + desde));
    return r;
}
}  // namespace

Texture DibujosIconosCarrera::CocheLateral(int coche) {
    Texture t = Lienzo(240, 150);
    TexturePainter p(t);
    const Color cuerpo = Color::FromRgb(226, 50, 50), casco = Color::FromRgb(250, 206, 40);
    const Color rueda = Color::FromRgb(22, 22, 26), llanta = Color::FromRgb(150, 154, 162);
    auto Rueda = [&](float x, float r) {
        p.Circle(x, 112, r + 3, kContorno);
        p.Circle(x, 112, r, rueda);
        p.Circle(x, 112, r * 0.45f, llanta);
    };
    if (coche == 1) {  // the endurance prototype: one closed shell with a canopy and a fin
        p.Polygon({{10, 106}, {14, 86}, {70, 76}, {104, 48}, {146, 46}, {176, 74}, {228, 80}, {230, 106}},
                  kContorno);
        p.Polygon({{16, 102}, {20, 90}, {72, 80}, {106, 53}, {144, 51}, {172, 78}, {224, 84}, {225, 102}},
                  cuerpo);
        p.Polygon({{110, 56}, {140, 55}, {160, 76}, {98, 78}}, Color::FromRgb(50, 68, 92));
        p.Polygon({{176, 76}, {206, 40}, {220, 40}, {212, 80}}, cuerpo);
        p.RoundedRect(196, 32, 38, 9, 3, kOscuro);
        Rueda(58, 24);
        Rueda(186, 25);
        return Recorte(t, 28, 116);
    }
    bool moderno = coche == 2;
    // Open-wheel car: nose to the left, long body, cockpit, engine cover up to the rear wing.
    p.Polygon({{8, 104}, {60, 90}, {110, 78}, {150, 70}, {196, 72}, {206, 104}}, kContorno);
    p.Polygon({{14, 101}, {62, 94}, {112, 82}, {150, 74}, {194, 76}, {201, 101}}, cuerpo);
    p.Polygon({{120, 80}, {150, 58}, {172, 62}, {184, 76}}, cuerpo);  // engine cover and airbox
    p.Circle(124, 70, 11, casco);
    if (moderno) p.Line(108, 66, 140, 62, 5, kOscuro);  // the halo
    p.RoundedRect(4, 100, 46, 8, 2, kOscuro);           // front wing
    p.RoundedRect(194, moderno ? 50 : 44, 40, 10, 3, kOscuro);
    p.RoundedRect(212, moderno ? 56 : 50, 8, 48, 2, kOscuro);  // rear wing pillar
    Rueda(54, moderno ? 24 : 21);
    Rueda(184, moderno ? 26 : 24);
    return Recorte(t, 28, 116);
}
