#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Texture.h"
#include "platform/TexturePainter.h"
#include "track/CircuitoArchivo.h"

// A top-down drawing of a circuit: the road with its kerbs, the pit lane with the stop nodes, DRS
// zones in green along the racing line, braking points in red, the grid slots and the start line.
// Only a circuit that passes ValidadorCircuito is drawn: the drawing follows its kerb indices and
// node positions without checking them again.
class DibujoCircuito {
public:
    static constexpr int kLadoMinimo = 200;
    static constexpr int kLadoMaximo = 4096;
    static constexpr int kLadoHojaMaximo = 8192;  // a sheet of several drawings, each side

    // Nothing, with the reason, for a circuit that is not valid or a side outside kLadoMinimo..kLadoMaximo.
    static std::optional<engine::Texture> Dibujar(const CircuitoArchivo& circuito, int lado_maximo,
                                                  std::string& error);
    // The drawings side by side in a square-ish grid of `lado`-pixel cells; nothing when it would
    // be larger than kLadoHojaMaximo on a side.
    static std::optional<engine::Texture> Hoja(const std::vector<engine::Texture>& dibujos, int lado,
                                               std::string& error);

private:
    struct Vista {
        float min_x = 0, max_z = 0, escala = 1;
        float X(const engine::Vec3& p) const { return (p.x - min_x) * escala; }
        float Y(const engine::Vec3& p) const { return (max_z - p.z) * escala; }
    };
    using Pintor = engine::TexturePainter;
    static Vista Encuadre(const CircuitoArchivo& c, int lado_maximo, int& ancho, int& alto);
    static void Carretera(Pintor& img, const Vista& v, const CircuitoArchivo& c);
    static void Pianos(Pintor& img, const Vista& v, const CircuitoArchivo& c);
    static void Pitlane(Pintor& img, const Vista& v, const CircuitoArchivo& c);
    static void Marcas(Pintor& img, const Vista& v, const CircuitoArchivo& c);
    static void Parrilla(Pintor& img, const Vista& v, const CircuitoArchivo& c);
    static void Leyenda(Pintor& img, const CircuitoArchivo& c);
    // Text in the dot font, `escala` pixels a dot.
    static void Texto(Pintor& img, int x, int y, const std::string& texto, int escala, engine::Color c);
};
