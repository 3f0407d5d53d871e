#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
struct TrazadoCircuito;

// The small looks-only pieces of a race scene, added with its dressing: the day's render setting for
// the circuit's surroundings (with the weather's clear values kept the same), the ground base under
// the circuit, the big wheel by the start turning with its cabins hanging upright, the swinging sign on the
// tower and the marker over the player's car during the start.
class AdornosEscenaCarrera {
public:
    // `decorado` is the circuit's dressing root; with no layout only the render setting is set.
    static void Adornar(engine::Engine& engine, int escena, const TrazadoCircuito* trazado,
                        engine::GameObject* decorado);
    // The clear-day render setting, on the scene's light "Luz"; the light is built before the race
    // logic, so the setting starts before the weather.
    static void ConstruirRenderSetting(engine::GameObject& luz);

private:
    static void AjustarRenderSetting(engine::Engine& engine, int escena);
    static void Base(engine::Engine& engine, int escena, const TrazadoCircuito& trazado,
                     engine::GameObject* decorado);
    static void Noria(engine::Engine& engine, int escena, const TrazadoCircuito& trazado,
                      engine::GameObject* decorado);
    static void RotuloTorre(engine::Engine& engine, const TrazadoCircuito& trazado,
                            engine::GameObject* decorado);
    static void MarcadorPlayer(engine::Engine& engine);
};
