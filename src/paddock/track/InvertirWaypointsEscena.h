#pragma once
#include <vector>

#include "platform/Component.h"
#include "track/Waypoint.h"

// Reverses the direction of a node chain when the scene starts: the children of `waypoints` are
// renamed from the far end and every node links to the one that came before it. The old first node
// keeps its link, unless `cerrar_circuito` asks for the reversed loop to be closed.
class InvertirWaypointsEscena : public engine::Component {
public:
    engine::GameObject* waypoints = nullptr;
    std::vector<Waypoint*> script_waypoints;
    int numero_waypoints = 0;
    bool cerrar_circuito = false;

    void Start() override;
    void Invertir();
};
