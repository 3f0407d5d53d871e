#pragma once

// A kerb along the lap, from one node to another (lap indices, both included) on one side.
struct TramoPiano {
    int desde = 0;
    int hasta = 0;
    bool izquierda = true;
};
