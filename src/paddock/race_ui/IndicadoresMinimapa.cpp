#include "race_ui/IndicadoresMinimapa.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/MeshRenderer.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/EstablecerLayerCircuitoMinimap.h"
#include "race_ui/MiniMap.h"
#include "race_ui/PosicionadorIndicadorMinimap.h"

namespace {

constexpr const char* kMalla = "Minimapa/Caja";
constexpr float kRad2Deg = 57.29577951308232f;

void RegistrarMalla() {
    if (!engine::MeshLibrary::Has(kMalla))
        engine::MeshLibrary::Add(kMalla, engine::MeshPrimitives::Box({1, 1, 1}));
}

engine::GameObject* Caja(engine::GameObject* padre, const char* nombre, engine::Color color) {
    engine::GameObject* o = engine::Engine::Get().CreateObject(nombre, padre);
    o->AddComponent<engine::MeshRenderer>(kMalla, color);
    return o;
}

}  // namespace

void IndicadoresMinimapa::Start() {
    RegistrarMalla();
    ConstruirCircuito();
    ConstruirIndicadores();
}

void IndicadoresMinimapa::ConstruirCircuito() {
    engine::GameObject* waypoints = engine::Engine::Get().Find("Waypoints");
    if (!waypoints || waypoints->childCount() < 2) return;
    std::vector<engine::Vec3> nodos;
    for (engine::GameObject* n : waypoints->children()) nodos.push_back(n->transform().position());
    auto [min_x, max_x] =
        std::minmax_element(nodos.begin(), nodos.end(), [](auto& a, auto& b) { return a.x < b.x; });
    auto [min_z, max_z] =
        std::minmax_element(nodos.begin(), nodos.end(), [](auto& a, auto& b) { return a.z < b.z; });
    float alto = std::max_element(nodos.begin(), nodos.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    transform().SetPosition({(min_x->x + max_x->x) / 2, alto + altura_camara, (min_z->z + max_z->z) / 2});
    transform().SetEulerAngles({90.0f, 0.0f, 0.0f});

    engine::GameObject* circuito = engine::Engine::Get().CreateObject("CircuitoMinimapa");
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        const engine::Vec3& a = nodos[i];
        const engine::Vec3& b = nodos[(i + 1) % nodos.size()];
        float dx = b.x - a.x, dz = b.z - a.z;
        float largo = std::sqrt(dx * dx + dz * dz);
        engine::GameObject* tramo = Caja(circuito, "TramoMinimapa", engine::Color::FromRgb(200, 205, 215));
        tramo->transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
        tramo->transform().SetEulerAngles({0.0f, std::atan2(dx, dz) * kRad2Deg, 0.0f});
        tramo->transform().localScale = {ancho_tramo, 0.5f, largo + ancho_tramo * 0.5f};
        tramo->AddComponent<EstablecerLayerCircuitoMinimap>();
    }
}

// Computer markers are lifted by their number (PosicionadorIndicadorMinimap) so they overlap in a
// fixed order; the player's sits above them all.
void IndicadoresMinimapa::ConstruirIndicadores() {
    engine::GameObject* gl = engine::Engine::Get().Find("GameLogic");
    auto* registro = gl ? gl->GetComponent<InstanciadorPlayers>() : nullptr;
    if (!registro) return;
    for (engine::GameObject* coche : registro->array_coches_carrera) {
        if (!coche) continue;
        bool player = coche->tag == "Player";
        engine::GameObject* marca =
            Caja(coche, "IndicadorMinimapa",
                 player ? engine::Color::FromRgb(255, 210, 0) : engine::Color::FromRgb(90, 160, 255));
        marca->layer = MiniMap::kLayerMinimapa;
        marca->transform().localPosition = {0.0f, player ? 30.0f : 5.0f, 0.0f};
        marca->transform().localScale = {tamano_indicador, 0.5f, tamano_indicador};
        if (!player) coche->AddComponent<PosicionadorIndicadorMinimap>()->indicador = marca;
    }
}
