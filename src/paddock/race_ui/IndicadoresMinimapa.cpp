#include "race_ui/IndicadoresMinimapa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Camera.h"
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
constexpr const char* kMallaCircuito = "Minimapa/Circuito";
constexpr float kMargenMinimapa = 1.08f;

void RegistrarMalla() {
    if (!engine::MeshLibrary::Has(kMalla))
        engine::MeshLibrary::Add(kMalla, engine::MeshPrimitives::Box({1, 1, 1}));
}

// The lap as one closed flat strip `ancho` wide through the nodes: one draw for the whole road.
engine::Mesh Cinta(const std::vector<engine::Vec3>& nodos, float ancho) {
    engine::Mesh m;
    const engine::Vec3 arriba{0, 1, 0};
    const std::size_t n = nodos.size();
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec3& antes = nodos[(i + n - 1) % n];
        const engine::Vec3& despues = nodos[(i + 1) % n];
        float dx = despues.x - antes.x, dz = despues.z - antes.z;
        float largo = std::max(std::sqrt(dx * dx + dz * dz), 1e-4f);
        engine::Vec3 lado{dz / largo * ancho * 0.5f, 0.0f, -dx / largo * ancho * 0.5f};
        m.AddVertex(nodos[i] - lado, arriba, 0, 0);
        m.AddVertex(nodos[i] + lado, arriba, 1, 0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto a = static_cast<std::uint32_t>(2 * i), b = static_cast<std::uint32_t>(2 * ((i + 1) % n));
        m.AddIndices(a, a + 1, b + 1, arriba);
        m.AddIndices(a, b + 1, b, arriba);
    }
    return m;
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
    AbarcarCircuito(std::max(max_x->x - min_x->x, max_z->z - min_z->z) / 2);

    engine::MeshLibrary::Add(kMallaCircuito, Cinta(nodos, ancho_tramo));
    engine::GameObject* circuito = engine::Engine::Get().CreateObject("CircuitoMinimapa");
    circuito->AddComponent<engine::MeshRenderer>(kMallaCircuito, engine::Color::FromRgb(200, 205, 215));
    circuito->AddComponent<EstablecerLayerCircuitoMinimap>();
}

// A circuit wider than the camera's view widens it, with a margin, so the whole lap stays on the map;
// the road and the markers grow with it and read the same as on a smaller circuit.
void IndicadoresMinimapa::AbarcarCircuito(float media_extension) {
    auto* vista = GetComponent<engine::Camera>();
    if (!vista || vista->orthographicSize <= 0.0f) return;
    float necesario = media_extension * kMargenMinimapa;
    if (!(necesario > vista->orthographicSize)) return;
    float escala = necesario / vista->orthographicSize;
    vista->orthographicSize = necesario;
    ancho_tramo *= escala;
    tamano_indicador *= escala;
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
