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
//   "Circuito/SoporteNoria", "Circuito/RuedaNoria", "Circuito/CabinaNoria_<k>", "Circuito/RotuloTorre"
//                                       the pieces that move: the big wheel's stand (axle along z
//                                       at kAlturaEjeNoria), its wheel (axle along its y), the hanging
//                                       cabins, and the sign on top of the tower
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
    static constexpr int kCabinasNoria = 8;
    static constexpr float kRadioNoria = 24.0f;
    static constexpr float kAlturaEjeNoria = 30.0f;

    static engine::Mesh Exterior(const TrazadoCircuito& t, int zona, int variante);
    static engine::Mesh ModuloCircuito(const TrazadoCircuito& t, int variante);
    static engine::Mesh DecoracionPitlane(const TrazadoCircuito& t, int variante);
    static engine::Mesh EstructuraPitlane(const TrazadoCircuito& t, int variante);
    static engine::Mesh SoporteNoria();
    static engine::Mesh RuedaNoria();
    static engine::Mesh CabinaNoria(int k);
    static engine::Mesh RotuloTorre();
    // Where the moving parts stand: the big wheel on the ground, `giro` the turn about the vertical
    // that points its axle (the stand's z) at the road, and the sign on the tower (false when the
    // circuit leaves no room for them).
    static bool SitioNoria(const TrazadoCircuito& t, engine::Vec3& sitio, float& giro);
    static bool SitioRotuloTorre(const TrazadoCircuito& t, engine::Vec3& sitio);
    // True when nothing of radius `radio` at q reaches the road or the pit lane.
    static bool Despejado(const TrazadoCircuito& t, const engine::Vec3& q, float radio);

    static void Registrar(const std::string& nombre, const TrazadoCircuito& t);
    // The first place from the start line, along the lap, `distancia` off the road on either side
    // where something of radius `radio` keeps clear; `punto` is the lap point it stands by.
    static bool JuntoASalida(const TrazadoCircuito& t, float distancia, float radio, engine::Vec3& sitio,
                             int& punto);
    static std::string NombreExterior(int zona, int variante);
};
