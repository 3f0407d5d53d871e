#include "track/InvertirWaypointsEscena.h"

#include <string>

#include "platform/GameObject.h"

void InvertirWaypointsEscena::Start() {
    Invertir();
}

void InvertirWaypointsEscena::Invertir() {
    if (!waypoints) return;
    script_waypoints.clear();
    for (engine::GameObject* hijo : waypoints->children())
        script_waypoints.push_back(hijo->GetComponent<Waypoint>());
    numero_waypoints = static_cast<int>(script_waypoints.size());
    int n = numero_waypoints;
    for (int k = 0; k < n; ++k) waypoints->child(k)->name = "Waypoint_" + std::to_string(n - 1 - k);
    for (int k = n - 1; k >= 1; --k) {
        Waypoint* w = script_waypoints[static_cast<std::size_t>(k)];
        if (w) w->SetNext(script_waypoints[static_cast<std::size_t>(k - 1)]);
    }
    // The old first node is the new last one; closing the loop sends it to the new first.
    if (cerrar_circuito && n > 1 && script_waypoints.front())
        script_waypoints.front()->SetNext(script_waypoints.back());
}
