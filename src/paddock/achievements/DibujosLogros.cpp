#include "achievements/DibujosLogros.h"

#include <array>
#include <cmath>
#include <string_view>

#include "achievements/CondicionesLogros.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;

namespace {
constexpr float kCentro = DibujosLogros::kLado / 2.0f;
constexpr float kGrados = 0.017453292f;
const Color kClaro = Color::FromRgb(250, 250, 250);
const Color kOscuro = Color::FromRgb(26, 28, 36);

enum class Emblema { Bandera, Carretera, Podio, Estrella, Copa, Engranaje, Cronometro, Velocimetro };

struct Insignia {
    Emblema emblema;
    Color color;
    std::string_view cifra;
};

const Color kVerde = Color::FromRgb(36, 156, 88), kAzul = Color::FromRgb(38, 110, 206),
            kRojo = Color::FromRgb(208, 48, 52), kNaranja = Color::FromRgb(236, 128, 28),
            kOro = Color::FromRgb(214, 164, 24), kTurquesa = Color::FromRgb(18, 150, 160),
            kMorado = Color::FromRgb(122, 70, 192), kPizarra = Color::FromRgb(60, 72, 96);

const std::array<Insignia, CondicionesLogros::numero_logros> kInsignias = {{
    {Emblema::Bandera, kVerde, "1"},
    {Emblema::Bandera, kVerde, "24"},
    {Emblema::Carretera, kAzul, "100"},
    {Emblema::Carretera, kAzul, "500"},
    {Emblema::Carretera, kAzul, "1K"},
    {Emblema::Carretera, kAzul, "10K"},
    {Emblema::Carretera, kAzul, "100K"},
    {Emblema::Podio, kRojo, "1"},
    {Emblema::Podio, kRojo, "10"},
    {Emblema::Podio, kRojo, "100"},
    {Emblema::Podio, kRojo, "500"},
    {Emblema::Estrella, kNaranja, "4"},
    {Emblema::Estrella, kNaranja, "8"},
    {Emblema::Estrella, kNaranja, "16"},
    {Emblema::Copa, kOro, "1"},
    {Emblema::Copa, kOro, "3"},
    {Emblema::Copa, kOro, "10"},
    {Emblema::Engranaje, kTurquesa, "96"},
    {Emblema::Cronometro, kMorado, "5"},
    {Emblema::Velocimetro, kPizarra, "190"},
    {Emblema::Velocimetro, kPizarra, "200"},
    {Emblema::Velocimetro, kPizarra, "220"},
    {Emblema::Velocimetro, kPizarra, "230"},
    {Emblema::Velocimetro, kPizarra, "250"},
}};

Color Oscurecer(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Segments a..g of a seven-segment digit, as bits 0..6.
constexpr std::array<int, 10> kSegmentos = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Caracter(TexturePainter& p, char c, float x, float y, float w, float h, float trazo, Color color) {
    if (c == 'K') {
        p.Line(x, y, x, y + h, trazo, color);
        p.Line(x + w, y, x, y + h / 2, trazo, color);
        p.Line(x + w * 0.35f, y + h * 0.33f, x + w, y + h, trazo, color);
        return;
    }
    if (c < '0' || c > '9') return;
    const int s = kSegmentos[static_cast<std::size_t>(c - '0')];
    const float m = y + h / 2;
    if (s & 0x01) p.Line(x, y, x + w, y, trazo, color);
    if (s & 0x02) p.Line(x + w, y, x + w, m, trazo, color);
    if (s & 0x04) p.Line(x + w, m, x + w, y + h, trazo, color);
    if (s & 0x08) p.Line(x, y + h, x + w, y + h, trazo, color);
    if (s & 0x10) p.Line(x, m, x, y + h, trazo, color);
    if (s & 0x20) p.Line(x, y, x, m, trazo, color);
    if (s & 0x40) p.Line(x, m, x + w, m, trazo, color);
}

// The figure centred on the badge's lower band; longer figures get narrower digits.
void Cifra(TexturePainter& p, std::string_view cifra, Color fondo) {
    const float alto = 26, ancho = cifra.size() > 3 ? 12.0f : 14.0f, hueco = cifra.size() > 3 ? 8.0f : 10.0f;
    const float total =
        static_cast<float>(cifra.size()) * ancho + static_cast<float>(cifra.size() - 1) * hueco;
    p.RoundedRect(kCentro - total / 2 - 14, 124, total + 28, alto + 20, 12, Oscurecer(fondo, 0.55f));
    float x = kCentro - total / 2;
    for (char c : cifra) {
        Caracter(p, c, x, 134, ancho, alto, 5.0f, kClaro);
        x += ancho + hueco;
    }
}

void Bandera(TexturePainter& p) {
    const float x0 = 62, y0 = 44, lado = 12;
    p.Line(x0 - 4, y0 - 4, x0 - 4, y0 + 68, 5, kClaro);
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 6; ++col)
            p.RoundedRect(x0 + col * lado, y0 + fila * lado, lado, lado, 0,
                          (fila + col) % 2 ? kOscuro : kClaro);
}

void Carretera(TexturePainter& p) {
    p.Polygon({{84, 36}, {108, 36}, {140, 112}, {52, 112}}, Color::FromRgb(64, 68, 78));
    p.Line(84, 36, 52, 112, 4, kClaro);
    p.Line(108, 36, 140, 112, 4, kClaro);
    for (int k = 0; k < 3; ++k) {
        float y = 42 + 24.0f * static_cast<float>(k);
        p.Line(kCentro, y, kCentro, y + 8 + 4.0f * static_cast<float>(k), 3.0f + static_cast<float>(k),
               kClaro);
    }
}

void Podio(TexturePainter& p) {
    p.RoundedRect(48, 72, 32, 40, 3, Color::FromRgb(200, 204, 212));
    p.RoundedRect(80, 52, 32, 60, 3, Color::FromRgb(255, 214, 64));
    p.RoundedRect(112, 84, 32, 28, 3, Color::FromRgb(206, 132, 72));
    p.Circle(kCentro, 38, 9, kClaro);
}

void Estrella(TexturePainter& p) {
    std::vector<engine::TexturePainter::Point> puntos;
    for (int k = 0; k < 10; ++k) {
        float a = static_cast<float>(k) * 36.0f * kGrados;
        float r = k % 2 ? 20.0f : 44.0f;
        puntos.push_back({kCentro + r * std::sin(a), 78 - r * std::cos(a)});
    }
    p.Polygon(puntos, kClaro);
}

void Copa(TexturePainter& p) {
    const Color oro = Color::FromRgb(255, 222, 96);
    p.Ring(64, 58, 8, 14, oro, 180, 180);
    p.Ring(128, 58, 8, 14, oro, 0, 180);
    p.Polygon({{62, 36}, {130, 36}, {122, 72}, {104, 88}, {88, 88}, {70, 72}}, oro);
    p.RoundedRect(89, 86, 14, 16, 2, oro);
    p.RoundedRect(72, 100, 48, 12, 3, kOscuro);
}

void Engranaje(TexturePainter& p) {
    const float cy = 76;
    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 45.0f * kGrados;
        p.Line(kCentro + 26 * std::sin(a), cy - 26 * std::cos(a), kCentro + 42 * std::sin(a),
               cy - 42 * std::cos(a), 14, kClaro);
    }
    p.Circle(kCentro, cy, 32, kClaro);
    p.Circle(kCentro, cy, 13, kTurquesa);
}

void Cronometro(TexturePainter& p) {
    const float cy = 80;
    p.RoundedRect(88, 34, 16, 10, 2, kClaro);
    p.Circle(kCentro, cy, 36, kClaro);
    p.Circle(kCentro, cy, 29, Color::FromRgb(240, 236, 252));
    p.Ring(kCentro, cy, 22, 29, Color::FromRgb(230, 60, 70), 0, 30);  // the five seconds
    p.Line(kCentro, cy, kCentro + 14, cy - 20, 5, kOscuro);
    p.Circle(kCentro, cy, 5, kOscuro);
}

// The needle points further round the dial the higher the speed.
void Velocimetro(TexturePainter& p, std::string_view cifra) {
    float velocidad = 0;
    for (char c : cifra) velocidad = velocidad * 10 + static_cast<float>(c - '0');
    const float cy = 84;
    p.Ring(kCentro, cy, 34, 44, kClaro, 240, 240);
    p.Ring(kCentro, cy, 34, 44, Color::FromRgb(236, 60, 52), 60, 60);
    const float angulo = (-120.0f + 240.0f * (velocidad - 150.0f) / 120.0f) * kGrados;
    p.Line(kCentro, cy, kCentro + 38 * std::sin(angulo), cy - 38 * std::cos(angulo), 6,
           Color::FromRgb(255, 214, 64));
    p.Circle(kCentro, cy, 8, kClaro);
}

void Fondo(TexturePainter& p, Color color) {
    p.Circle(kCentro, kCentro, 94, kClaro);
    p.Circle(kCentro, kCentro, 88, color);
    p.Ring(kCentro, kCentro, 76, 80, Oscurecer(color, 0.7f));
}
}  // namespace

std::string DibujosLogros::Ruta(int logro) {
    return "Logros/Logro_" + std::to_string(logro);
}

Texture DibujosLogros::Logro(int logro) {
    Texture t(kLado, kLado);
    if (logro < 0 || logro >= CondicionesLogros::numero_logros) return Vacio();
    const Insignia& i = kInsignias[static_cast<std::size_t>(logro)];
    TexturePainter p(t);
    Fondo(p, i.color);
    switch (i.emblema) {
        case Emblema::Bandera:
            Bandera(p);
            break;
        case Emblema::Carretera:
            Carretera(p);
            break;
        case Emblema::Podio:
            Podio(p);
            break;
        case Emblema::Estrella:
            Estrella(p);
            break;
        case Emblema::Copa:
            Copa(p);
            break;
        case Emblema::Engranaje:
            Engranaje(p);
            break;
        case Emblema::Cronometro:
            Cronometro(p);
            break;
        case Emblema::Velocimetro:
            Velocimetro(p, i.cifra);
            break;
    }
    Cifra(p, i.cifra, i.color);
    return t;
}

Texture DibujosLogros::Vacio() {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    const Color gris = Color::FromRgb(92, 96, 106);
    p.Circle(kCentro, kCentro, 94, Color::FromRgb(150, 154, 162, 200));
    p.Circle(kCentro, kCentro, 88, gris);
    p.Ring(kCentro, kCentro, 76, 80, Oscurecer(gris, 0.75f));
    const Color candado = Color::FromRgb(176, 180, 188);
    p.Ring(kCentro, 80, 18, 27, candado, 270, 180);
    p.Line(kCentro - 22.5f, 80, kCentro - 22.5f, 94, 9, candado);
    p.Line(kCentro + 22.5f, 80, kCentro + 22.5f, 94, 9, candado);
    p.RoundedRect(kCentro - 36, 92, 72, 52, 8, candado);
    p.Circle(kCentro, 112, 7, gris);
    p.Line(kCentro, 112, kCentro, 128, 6, gris);
    return t;
}

void DibujosLogros::Registrar() {
    if (engine::TextureLibrary::Has(kRutaVacio)) return;
    for (int a = 0; a < CondicionesLogros::numero_logros; ++a)
        engine::TextureLibrary::Register(Ruta(a), [a] { return Logro(a); });
    engine::TextureLibrary::Register(kRutaVacio, [] { return Vacio(); });
}
