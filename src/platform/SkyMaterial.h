#pragma once
#include <string>

#include "platform/Color.h"

namespace engine {

// A sky: a vertical colour gradient (zenith, horizon, below the horizon), or a picture by resource
// path wrapped around the view when `texture` is set.
struct SkyMaterial {
    Color top = Color::FromRgb(62, 120, 196);
    Color horizon = Color::FromRgb(196, 222, 240);
    Color ground = Color::FromRgb(110, 128, 96);
    std::string texture;
    bool operator==(const SkyMaterial&) const = default;

    static SkyMaterial Clear() { return {}; }
    static SkyMaterial Overcast() {
        return {
            Color::FromRgb(112, 122, 134), Color::FromRgb(170, 176, 182), Color::FromRgb(92, 100, 90), {}};
    }
};

}  // namespace engine
