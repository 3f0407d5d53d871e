#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "track/CircuitoArchivo.h"

// Lays the road under a circuit's node chains as flat boxes tagged "Carretera" whose top is at the
// height of the nodes: what the cars' ground ray lands on. Runs of nearly straight segments share
// one box, so a lap needs far fewer volumes than it has nodes.
class ConstructorCarretera {
public:
    static constexpr const char* kTagCarretera = "Carretera";
    static constexpr float kGrosor = 1.0f;

    static void Construir(engine::GameObject& contenedor, const CircuitoArchivo& circuito);
    // The road path of the pit lane: pit entry, the pit nodes, then the node where it rejoins.
    static std::vector<engine::Vec3> RecorridoPitlane(const CircuitoArchivo& circuito);

private:
    static void Tramos(engine::GameObject& contenedor, const std::vector<engine::Vec3>& puntos, bool cerrado,
                       float ancho, const char* prefijo);
    static void Pieza(engine::GameObject& contenedor, const engine::Vec3& a, const engine::Vec3& b,
                      float ancho, float extension, const std::string& nombre);
};
