#pragma once
#include <string>

#include "art/TrazadoCircuito.h"
#include "platform/Mesh.h"

// The variants of the track modules a race scene chooses among, each one mesh (one draw) built
// from the circuit's centre line and kept clear of the road and the pit lane:
//   "Circuito/<name>/Exterior_<m>_<v>"  outdoor scenery of zone m of the lap (kZonas zones round it):
//                                       0 open fields, 1 forest, 2 grandstands, 3 city blocks,
//                                       4 desert, 5 hills
//   "Circuito/<name>/ModuloCircuito_<v>" extra circuit modules: 0 main grandstand and tower,
//                                       1 big wheel and hospitality village
//   "Circuito/<name>/DecoracionPitlane_<v>" 0 flags, 1 tyre stacks, 2 team awnings, 3 light masts
//   "Circuito/<name>/EstructuraPitlane_<v>" six pit buildings (white, glass, brick, grey with a
//                                       tower, yellow canopy, black with an overhang)
class ModulosCircuito {
public:
    static constexpr int kZonas = 8;
    static constexpr int kExteriores = 6;
    static constexpr int kCircuito = 2;
    static constexpr int kDecoraciones = 4;
    static constexpr int kEstructuras = 6;

    static engine::Mesh Exterior(const TrazadoCircuito& t, int zona, int variante);
    static engine::Mesh ModuloCircuito(const TrazadoCircuito& t, int variante);
    static engine::Mesh DecoracionPitlane(const TrazadoCircuito& t, int variante);
    static engine::Mesh EstructuraPitlane(const TrazadoCircuito& t, int variante);
    // True when nothing of radius `radio` at q reaches the road or the pit lane.
    static bool Despejado(const TrazadoCircuito& t, const engine::Vec3& q, float radio);

    static void Registrar(const std::string& nombre, const TrazadoCircuito& t);
    static std::string NombreExterior(int zona, int variante);
};
