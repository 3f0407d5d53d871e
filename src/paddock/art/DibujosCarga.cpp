#include "art/DibujosCarga.h"

#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

using engine::Color;
using engine::Texture;

namespace {
const Color kApagada = Color::FromRgb(60, 18, 18);
const Color kEncendida = Color::FromRgb(236, 38, 30);
const Color kCaja = Color::FromRgb(18, 20, 26);
const Color kResalte = Color::FromRgb(255, 206, 48);

Texture Rueda() {
    constexpr float c = DibujosCarga::kLadoRueda / 2.0f;
    Texture t(DibujosCarga::kLadoRueda, DibujosCarga::kLadoRueda);
    engine::TexturePainter p(t);
    p.Ring(c, c, 40, 58, Color::FromRgb(70, 76, 90));
    // A bright head with a tail that fades behind it, so the turn reads at a glance.
    for (int k = 0; k < 6; ++k) {
        Color tramo = kResalte;
        tramo.a = 1.0f - 0.15f * static_cast<float>(k);
        p.Ring(c, c, 40, 58, tramo, -20.0f * static_cast<float>(k + 1), 20.5f);
    }
    p.Circle(c, c, 12, Color::FromRgb(70, 76, 90));
    return t;
}

Texture Luces(int encendidas) {
    Texture t(DibujosCarga::kAnchoLuces, DibujosCarga::kAltoLuces);
    engine::TexturePainter p(t);
    p.RoundedRect(0, 0, DibujosCarga::kAnchoLuces, DibujosCarga::kAltoLuces, 18, kCaja);
    constexpr float paso = static_cast<float>(DibujosCarga::kAnchoLuces) / DibujosCarga::kLuces;
    for (int k = 0; k < DibujosCarga::kLuces; ++k)
        p.Circle(paso * (static_cast<float>(k) + 0.5f), DibujosCarga::kAltoLuces / 2.0f, 22,
                 k < encendidas ? kEncendida : kApagada);
    return t;
}
}  // namespace

std::string DibujosCarga::RutaLuces(int encendidas) {
    return "Carga/Luces_" + std::to_string(encendidas);
}

void DibujosCarga::Registrar() {
    if (engine::TextureLibrary::Has(kRueda)) return;
    engine::TextureLibrary::Register(kRueda, Rueda);
    for (int k = 0; k <= kLuces; ++k)
        engine::TextureLibrary::Register(RutaLuces(k), [k] { return Luces(k); });
}
