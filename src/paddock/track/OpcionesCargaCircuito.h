#pragma once

// What CargadorCircuito builds besides the nodes and the grid.
struct OpcionesCargaCircuito {
    // The road pieces tagged "Carretera" that the ground ray lands on.
    bool superficie = true;
    // Every node gets its authoring marker ("Sphere") and the component that removes it at scene start,
    // as a scene laid with CreadorWaypoints has them.
    bool marcadores = false;
};
