#pragma once
#include "platform/Mesh.h"

// The trophy of a championship title and the cabinet it stands in, as meshes made by code from the
// engine's primitives: a gold urn with a lid, two looped handles and a knotted stem on a black
// two-step plinth with a gold plate at the front (+z); the cabinet's wooden shelves and empty
// stands. Lengths in metres; the trophy stands on y = 0 and is about 1 m tall.
class ModelosTrofeos {
public:
    static constexpr const char* kCopa = "Trofeos/Copa";
    static constexpr const char* kPeana = "Trofeos/Peana";
    static constexpr const char* kVitrina = "Trofeos/Vitrina";

    static constexpr int kFilas = 3;
    static constexpr int kColumnas = 4;
    static constexpr float kAnchoHueco = 1.15f;
    static constexpr float kAltoHueco = 1.45f;

    static engine::Mesh Copa();
    // The small stand each cabinet place shows even while it holds no trophy.
    static engine::Mesh Peana();
    // Back wall, sides, top and the shelves for kFilas x kColumnas places, the front open (-z side).
    static engine::Mesh Vitrina();
    // Where cabinet place `indice` (0 top left, row by row) stands, on the top of its stand.
    static engine::Vec3 PosicionHueco(int indice);
    static void Registrar();
};
