#include "scenes/RetratosPilotos.h"

#include <array>

#include "career/DatosPilotos.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;

namespace {
constexpr int kLado = 256;

struct Rasgos {
    Color piel, pelo, casco, franja;
};

const std::array<Rasgos, DatosPilotos::numero_pilotos_player> kRasgos = {{
    {Color::FromRgb(236, 196, 160), Color::FromRgb(60, 40, 28), Color::FromRgb(200, 40, 40), Color::White()},
    {Color::FromRgb(222, 180, 140), Color::FromRgb(150, 90, 40), Color::FromRgb(40, 90, 200),
     Color::FromRgb(255, 210, 60)},
    {Color::FromRgb(190, 140, 100), Color::FromRgb(30, 24, 20), Color::FromRgb(250, 200, 40),
     Color::FromRgb(30, 30, 30)},
    {Color::FromRgb(240, 210, 180), Color::FromRgb(210, 170, 90), Color::FromRgb(40, 160, 90),
     Color::White()},
    {Color::FromRgb(150, 100, 70), Color::FromRgb(20, 16, 14), Color::FromRgb(240, 120, 30),
     Color::FromRgb(20, 40, 90)},
    {Color::FromRgb(230, 190, 150), Color::FromRgb(90, 60, 40), Color::FromRgb(130, 50, 170),
     Color::FromRgb(250, 250, 250)},
    {Color::FromRgb(210, 165, 125), Color::FromRgb(40, 30, 26), Color::FromRgb(30, 170, 190),
     Color::FromRgb(200, 30, 60)},
    {Color::FromRgb(245, 215, 190), Color::FromRgb(180, 60, 30), Color::FromRgb(230, 230, 230),
     Color::FromRgb(200, 30, 30)},
    {Color::FromRgb(170, 120, 85), Color::FromRgb(70, 70, 76), Color::FromRgb(20, 24, 30),
     Color::FromRgb(240, 190, 40)},
}};

Texture Retrato(int p) {
    const Rasgos& r = kRasgos[static_cast<std::size_t>(p)];
    Texture t(kLado, kLado);
    TexturePainter pintor(t);
    pintor.Circle(128, 128, 126, Color::FromRgb(250, 250, 250));
    pintor.Circle(128, 128, 118, Color::FromRgb(40, 52, 74));
    // Suit and collar.
    pintor.Polygon({{44, 246}, {60, 196}, {104, 178}, {152, 178}, {196, 196}, {212, 246}}, r.casco);
    pintor.Polygon({{104, 178}, {128, 214}, {152, 178}}, r.franja);
    pintor.RoundedRect(112, 150, 32, 36, 8, r.piel);
    // Head, hair, eyes and mouth.
    pintor.Circle(128, 112, 48, r.piel);
    pintor.Ring(128, 112, 40, 52, r.pelo, 270, 180);
    pintor.Circle(110, 112, 5, Color::FromRgb(30, 30, 36));
    pintor.Circle(146, 112, 5, Color::FromRgb(30, 30, 36));
    pintor.Line(114, 138, 142, 138, 4, Color::FromRgb(140, 70, 60));
    // The helmet under the arm, in the driver's colours.
    pintor.Circle(196, 206, 34, r.casco);
    pintor.Line(166, 206, 226, 206, 8, r.franja);
    pintor.RoundedRect(186, 188, 34, 14, 6, Color::FromRgb(30, 36, 48));
    return t;
}
}  // namespace

std::string RetratosPilotos::Ruta(int indice_piloto) {
    std::string ruta = "Pilotos/Retrato_";
    ruta += std::to_string(indice_piloto);
    return ruta;
}

void RetratosPilotos::Registrar() {
    for (int p = 0; p < DatosPilotos::numero_pilotos_player; ++p)
        engine::TextureLibrary::Register(Ruta(p), [p] { return Retrato(p); });
}
