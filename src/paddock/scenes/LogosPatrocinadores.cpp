#include "scenes/LogosPatrocinadores.h"

#include <array>

#include "career/DatosPatrocinadores.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;
using engine::TexturePainter;

namespace {
constexpr int kLado = 192;

const std::array<Color, DatosPatrocinadores::numero_slots> kFondos = {
    Color::FromRgb(200, 40, 50),  Color::FromRgb(30, 90, 190),  Color::FromRgb(30, 150, 90),
    Color::FromRgb(230, 140, 20), Color::FromRgb(120, 50, 170), Color::FromRgb(20, 150, 170)};

void Marca(TexturePainter& p, int patrocinador, Color c) {
    switch (patrocinador) {
        case 0:
            p.Circle(96, 96, 52, c);
            break;
        case 1:
            p.Polygon({{96, 36}, {156, 150}, {36, 150}}, c);
            break;
        case 2:
            for (int k = 0; k < 3; ++k)
                p.Line(40, 60.0f + 36.0f * static_cast<float>(k), 152, 40.0f + 36.0f * static_cast<float>(k),
                       16, c);
            break;
        case 3:
            p.Polygon({{96, 32}, {160, 96}, {96, 160}, {32, 96}}, c);
            break;
        case 4:
            p.Ring(96, 96, 34, 56, c);
            p.Circle(96, 96, 16, c);
            break;
        default:
            p.Polygon({{96, 30},
                       {112, 78},
                       {162, 78},
                       {122, 108},
                       {138, 158},
                       {96, 128},
                       {54, 158},
                       {70, 108},
                       {30, 78},
                       {80, 78}},
                      c);
            break;
    }
}

Texture Logo(int s, int patrocinador) {
    Texture t(kLado, kLado);
    TexturePainter p(t);
    p.RoundedRect(4, 4, 184, 184, 36, Color::FromRgb(250, 250, 250));
    p.RoundedRect(12, 12, 168, 168, 30, kFondos[static_cast<std::size_t>(s)]);
    Marca(p, patrocinador, Color::FromRgb(250, 250, 250));
    return t;
}
}  // namespace

std::string LogosPatrocinadores::Ruta(int indice_slot, int indice_patrocinador) {
    return "Patrocinadores/Logo_" + std::to_string(indice_slot) + "_" + std::to_string(indice_patrocinador);
}

void LogosPatrocinadores::Registrar() {
    for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s)
        for (int p = 0; p < DatosPatrocinadores::numero_patrocinadores; ++p)
            engine::TextureLibrary::Register(Ruta(s, p), [s, p] { return Logo(s, p); });
}
