#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class Engine;
}
class GameLogic;

// A fingerprint of how a race ended: every car's place, distance, stops, tyres, engine and where it
// stands on the track, the best lap, a retirement and the game time and steps it took. A replay
// that ends with another one is not the race it recorded.
class HuellaCarrera {
public:
    HuellaCarrera() = delete;

    // `pasos`: the steps since the race was built.
    static std::uint64_t Calcular(engine::Engine& engine, const GameLogic& game_logic, std::uint64_t pasos);
    // FNV-1a of the bytes.
    static std::uint64_t Fnv(std::string_view bytes, std::uint64_t h = 0xcbf29ce484222325ull);
};
