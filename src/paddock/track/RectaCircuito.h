#pragma once

// A run of lap nodes between two corners.
struct RectaCircuito {
    int inicio = 0;  // first node after a corner
    int nodos = 0;   // its length in nodes (indices wrap around the lap)
};
