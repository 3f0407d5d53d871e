#include "scenes/DibujosContornosCircuitos.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"
#include "track/LectorCircuito.h"
#include "track/RutasCircuitos.h"

using engine::Color;
using engine::Texture;

namespace {
constexpr float kMargen = 12;
const Color kBorde = Color::FromRgb(16, 20, 28);
const Color kTrazo = Color::FromRgb(236, 240, 246);
const Color kSalida = Color::FromRgb(255, 206, 48);

Texture Cargar(int escena) {
    std::string error;
    auto circuito = LectorCircuito::LeerArchivo(RutasCircuitos::RutaCircuito(escena), error);
    if (!circuito || circuito->vuelta.size() < 3) {
        engine::Log::Warning("no outline for circuit " + std::to_string(escena) + ": " +
                             (error.empty() ? "too few lap nodes" : error));
        return DibujosContornosCircuitos::SinCircuito();
    }
    return DibujosContornosCircuitos::Dibujar(*circuito);
}
}  // namespace

std::string DibujosContornosCircuitos::Ruta(int escena) {
    return "Circuitos/Contorno_" + std::to_string(escena);
}

Texture DibujosContornosCircuitos::Dibujar(const CircuitoArchivo& c) {
    Texture t(kAncho, kAlto);
    if (c.vuelta.empty()) return t;
    float min_x = std::numeric_limits<float>::max(), max_x = -min_x, min_z = min_x, max_z = -min_x;
    for (const NodoCircuito& n : c.vuelta) {
        min_x = std::min(min_x, n.posicion.x), max_x = std::max(max_x, n.posicion.x);
        min_z = std::min(min_z, n.posicion.z), max_z = std::max(max_z, n.posicion.z);
    }
    // Seen from above, north up, scaled to fit and centred.
    const float escala = std::min((kAncho - 2 * kMargen) / std::max(max_x - min_x, 1.0f),
                                  (kAlto - 2 * kMargen) / std::max(max_z - min_z, 1.0f));
    const float dx = (kAncho - (max_x - min_x) * escala) / 2, dy = (kAlto - (max_z - min_z) * escala) / 2;
    auto X = [&](const NodoCircuito& n) { return dx + (n.posicion.x - min_x) * escala; };
    auto Y = [&](const NodoCircuito& n) { return dy + (max_z - n.posicion.z) * escala; };
    engine::TexturePainter p(t);
    const std::size_t total = c.vuelta.size();
    for (float ancho : {9.0f, 5.0f})
        for (std::size_t i = 0; i < total; ++i) {
            const NodoCircuito &a = c.vuelta[i], &b = c.vuelta[(i + 1) % total];
            p.Line(X(a), Y(a), X(b), Y(b), ancho, ancho > 6 ? kBorde : kTrazo);
        }
    const int salida = std::max(0, c.IndiceVuelta("Waypoint_19"));
    const NodoCircuito& s = c.vuelta[static_cast<std::size_t>(salida)];
    p.Circle(X(s), Y(s), 7, kBorde);
    p.Circle(X(s), Y(s), 5, kSalida);
    return t;
}

Texture DibujosContornosCircuitos::SinCircuito() {
    Texture t(kAncho, kAlto);
    engine::TexturePainter p(t);
    p.Ring(kAncho / 2.0f, kAlto / 2.0f, 40, 48, Color::FromRgb(120, 126, 138));
    return t;
}

void DibujosContornosCircuitos::Registrar() {
    if (engine::TextureLibrary::Has(Ruta(0))) return;
    for (int n = 0; n < RutasCircuitos::kNumeroEscenas; ++n)
        engine::TextureLibrary::Register(Ruta(n), [n] { return Cargar(n); });
}
