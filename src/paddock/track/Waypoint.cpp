#include "track/Waypoint.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void Waypoint::Awake() {
    if (es_punto_entrada_pitlane)
        waypoint_pitlane = BuscarNodo(kNombrePrimerNodoPitlane);
    else if (es_punto_salida_pitlane)
        next = BuscarNodo(kNombreNodoReincorporacion);
    if (!next) engine::Log::Warning(kAvisoSinSiguiente);
    AlinearWaypoint();
}

bool Waypoint::GetEsPuntoParadaPitLane(const std::string& nb_player) const {
    return es_punto_parada_pitlane && nb_player == nombre_player_parada;
}

Waypoint* Waypoint::ActivarSiguienteWaypoint(bool ir_a_boxes) const {
    // An entry whose pit lane is missing keeps the car on the lap rather than leaving it without a node.
    if (ir_a_boxes && es_punto_entrada_pitlane && waypoint_pitlane) return waypoint_pitlane;
    return next;
}

void Waypoint::AlinearWaypoint() {
    if (!next) return;
    transform().LookAt(next->transform().position(), engine::Vec3::Up());
}

Waypoint* Waypoint::BuscarNodo(const char* nombre) {
    engine::GameObject* o = engine::Engine::Get().Find(nombre);
    return o ? o->GetComponent<Waypoint>() : nullptr;
}
