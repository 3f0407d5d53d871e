#pragma once
#include <vector>

#include "track/TramoPiano.h"

// The road around the node chain: what the ground ray lands on and what a drawing shows.
struct SuperficieCarretera {
    float ancho_carretera = 20;  // covers the lanes 4 units either side and the recovery lane at 8
    float ancho_piano = 1.5f;
    float ancho_pitlane = 10;
    std::vector<TramoPiano> pianos;
};
