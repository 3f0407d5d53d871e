#pragma once
#include <string>

#include "platform/Component.h"

// One node of a circuit's racing line. Cars steer at a point beside their active node and, on
// reaching it, make the next one active; the flags mark braking points, DRS zones and the pit lane.
class Waypoint : public engine::Component {
public:
    static constexpr const char* kNombrePrimerNodoPitlane = "Waypoint_Pitlane_0";
    static constexpr const char* kNombreNodoReincorporacion = "Waypoint_31";
    static constexpr const char* kAvisoSinSiguiente = "Este waypoint no esta conectado a ningun waypoint!";

    Waypoint* next = nullptr;
    Waypoint* waypoint_pitlane = nullptr;
    std::string nombre_player_parada;
    bool waypoint_zona_DRS = false;
    bool waypoint_punto_frenada = false;
    bool es_punto_entrada_pitlane = false;
    bool es_punto_salida_pitlane = false;
    bool es_punto_parada_pitlane = false;
    bool estamos_pitlane = false;

    // Resolves the pit-lane links by object name, warns about a dangling node and aligns it.
    void Awake() override;

    bool GetPuntoEntradaPitLane() const { return es_punto_entrada_pitlane; }
    bool GetPuntoSalidaPitLane() const { return es_punto_salida_pitlane; }
    bool GetEstamosPitLane() const { return estamos_pitlane; }
    bool GetWaypointPuntoFrenada() const { return waypoint_punto_frenada; }
    bool GetWaypointZonaDRS() const { return waypoint_zona_DRS; }
    bool GetEsPuntoParadaPitLane(const std::string& nb_player) const;
    Waypoint* GetNext() const { return next; }
    void SetNext(Waypoint* w) { next = w; }

    // The node a car makes active after reaching this one; only the pit entry branches.
    Waypoint* ActivarSiguienteWaypoint(bool ir_a_boxes) const;
    // Turns the node to face its successor, so the lanes run along the segment that leaves it.
    void AlinearWaypoint();

private:
    static Waypoint* BuscarNodo(const char* nombre);
};
