#pragma once

// One real corner of a lap (a bend or a complex of bends taken as one), in lap node indices.
struct CurvaCircuito {
    int inicio = 0;        // first node of the turning region
    int fin = 0;           // last node of the region (may wrap past the end of the lap)
    int primer_giro = 0;   // first node that actually turns: braking happens before it
    float giro_total = 0;  // degrees turned through the region
    float intensidad = 0;  // sharpest turning over five nodes, degrees
    bool derecha = true;   // direction of the sharpest part
};
