#pragma once
#include "track/CircuitoArchivo.h"
#include "track/ImagenRgb.h"

// A top-down drawing of a circuit: the road with its kerbs, the pit lane with the stop nodes, DRS
// zones in green along the racing line, braking points in red, the grid slots and the start line.
class DibujoCircuito {
public:
    static ImagenRgb Dibujar(const CircuitoArchivo& circuito, int lado_maximo = 1200);

private:
    struct Vista {
        float min_x = 0, max_z = 0, escala = 1;
        float X(const engine::Vec3& p) const { return (p.x - min_x) * escala; }
        float Y(const engine::Vec3& p) const { return (max_z - p.z) * escala; }
    };
    static Vista Encuadre(const CircuitoArchivo& c, int lado_maximo, int& ancho, int& alto);
    static void Carretera(ImagenRgb& img, const Vista& v, const CircuitoArchivo& c);
    static void Pianos(ImagenRgb& img, const Vista& v, const CircuitoArchivo& c);
    static void Pitlane(ImagenRgb& img, const Vista& v, const CircuitoArchivo& c);
    static void Marcas(ImagenRgb& img, const Vista& v, const CircuitoArchivo& c);
    static void Parrilla(ImagenRgb& img, const Vista& v, const CircuitoArchivo& c);
    static void Leyenda(ImagenRgb& img, const CircuitoArchivo& c);
};
