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
};

}  // namespace engine
