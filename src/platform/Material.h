#pragma once
#include <string>

#include "platform/Color.h"

namespace engine {

// How a surface looks: a colour and a replaceable main texture (a resource path; empty = plain
// colour). Materials from the MaterialLibrary are shared, so changing one restyles every renderer
// that uses it, as a livery change should.
struct Material {
    Color color = Color::White();
    std::string mainTexture;
    float tilingU = 1.0f, tilingV = 1.0f;
    bool unlit = false;        // ignores light and fog (markers, glows)
    bool transparent = false;  // blended, drawn after the opaque surfaces
    // Solid surfaces draw in rising queue order, nearest first within a queue; a large backdrop such
    // as the ground goes in a later queue so the road and cars hide it before it is shaded.
    int renderQueue = 2000;
};

}  // namespace engine
