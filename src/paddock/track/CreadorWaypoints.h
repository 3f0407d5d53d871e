#pragma once
#include <vector>

#include "platform/ChaseCamera.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "track/Waypoint.h"

// Lays a node chain by clicking on the road: each press of the primary button casts a ray from the
// main camera through the pointer and, when it lands on the road, drops a node there, named
// "Waypoint_" + its number and linked from the node laid before it.
class CreadorWaypoints : public engine::Component {
public:
    static constexpr int kMaximoWaypoints = 1000;
    static constexpr float kLongitudRayo = 10000.0f;

    // The node template: a Waypoint with its authoring marker "Sphere" (PlantillaWaypoint by default).
    engine::Template plantilla_waypoint = PlantillaWaypoint();
    engine::GameObject* contenedor_waypoints = nullptr;
    // Follows the node just laid, so the author sees where the chain has got to.
    engine::ChaseCamera* camara_seguimiento = nullptr;
    std::vector<Waypoint*> array_scripts_waypoints;
    int contador = 0;
    Waypoint* script_waypoint = nullptr;

    static engine::Template PlantillaWaypoint();

    void Start() override;
    void Update() override;
    // One click: lays a node where the pointer ray meets the road; true when it laid one.
    bool CrearWP();

private:
    bool RayoDesdePuntero(engine::RaycastHit& hit) const;
};
