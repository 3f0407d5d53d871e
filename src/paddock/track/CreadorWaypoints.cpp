#include "track/CreadorWaypoints.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "track/ConstructorCarretera.h"
#include "track/EliminarEsferaWaypoint.h"

engine::Template CreadorWaypoints::PlantillaWaypoint() {
    return {"Waypoint", [](engine::GameObject& raiz) {
                raiz.AddComponent<Waypoint>();
                raiz.engine().CreateObject(EliminarEsferaWaypoint::kNombreMarcador, &raiz);
            }};
}

void CreadorWaypoints::Start() {
    array_scripts_waypoints.assign(kMaximoWaypoints, nullptr);
}

void CreadorWaypoints::Update() {
    if (engine::Input::GetMouseButtonDown(0)) CrearWP();
}

bool CreadorWaypoints::RayoDesdePuntero(engine::RaycastHit& hit) const {
    engine::Camera* camara = engine::Camera::main();
    if (!camara) return false;
    engine::Vec3 origen, direccion;
    camara->ScreenPointToRay(engine::Input::pointerX(), engine::Input::pointerY(), origen, direccion);
    return gameObject().engine().physics().Raycast(origen, direccion, kLongitudRayo, hit);
}

bool CreadorWaypoints::CrearWP() {
    if (contador >= kMaximoWaypoints) return false;
    if (array_scripts_waypoints.size() < kMaximoWaypoints)
        array_scripts_waypoints.resize(kMaximoWaypoints, nullptr);
    engine::RaycastHit hit;
    if (!RayoDesdePuntero(hit) || hit.gameObject->tag != ConstructorCarretera::kTagCarretera) return false;
    engine::GameObject* nodo = gameObject().engine().Instantiate(
        plantilla_waypoint, hit.point, engine::Quaternion::Identity(), contenedor_waypoints);
    nodo->name = "Waypoint_" + std::to_string(contador);
    Waypoint* w = nodo->GetComponent<Waypoint>();
    array_scripts_waypoints[static_cast<std::size_t>(contador)] = w;
    if (camara_seguimiento) camara_seguimiento->SetTarget(nodo);
    if (contador > 0 && script_waypoint && w) script_waypoint->SetNext(w);
    script_waypoint = w;
    ++contador;
    return true;
}
