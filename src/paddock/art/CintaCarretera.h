#pragma once
#include <string>

#include "art/TrazadoCircuito.h"
#include "platform/Mesh.h"

// Draws the road of a circuit from its centre line: the asphalt ribbon, red and white kerbs, the
// white edge lines, the chequered start line, the pit lane with its boxes, the grass and simple
// scenery (trees, advertising boards). Registers them in the mesh library under
// "Circuito/<name>/..." so scenes only name them.
class CintaCarretera {
public:
    static engine::Mesh Asfalto(const TrazadoCircuito& t);
    static constexpr int kRecta = 0, kCurva = 1, kCurvaCerrada = 2;
    // The kerbs; with a class only those along straights, bends or tight bends.
    static engine::Mesh Pianos(const TrazadoCircuito& t, int clase = -1);
    // Whether point i lies on a straight, in a bend or in a tight bend.
    static int ClaseTramo(const TrazadoCircuito& t, int i);
    static engine::Mesh Lineas(const TrazadoCircuito& t);
    static engine::Mesh Pitlane(const TrazadoCircuito& t);
    static engine::Mesh Hierba(const TrazadoCircuito& t);
    // Trees off the road, in white and green for the foliage picture to colour.
    static engine::Mesh Decorado(const TrazadoCircuito& t);
    // Advertising boards along the outside of the bends, white for the advert picture.
    static engine::Mesh Publicidad(const TrazadoCircuito& t);
    // A plain light ribbon for the top-down minimap.
    static engine::Mesh Minimapa(const TrazadoCircuito& t);

    // Registers every piece as "Circuito/<nombre>/Asfalto", ".../Pianos" and so on.
    static void Registrar(const std::string& nombre, const TrazadoCircuito& t);

private:
    // A strip between offsets `desde` and `hasta` from the centre (negative = left), at `altura`,
    // for the points [i0, i1] (wrapping); u runs across, v along in metres / `escala_v`.
    static void Franja(engine::Mesh& m, const TrazadoCircuito& t, int i0, int i1, float desde, float hasta,
                       float altura, engine::Color color, float escala_v = 12.0f);
    // The same along an open path (the pit lane).
    static void FranjaCamino(engine::Mesh& m, const std::vector<engine::Vec3>& camino, float desde,
                             float hasta, float altura, engine::Color color);
};
