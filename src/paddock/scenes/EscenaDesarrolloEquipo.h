#pragma once

namespace engine {
class Engine;
}

// "EscenaDesarrolloEquipo": the four headquarters areas as rows of sixteen cells with the next
// level's price, and the car bonus and pit-stop time they give.
class EscenaDesarrolloEquipo {
public:
    static constexpr const char* kNombre = "EscenaDesarrolloEquipo";
    static void Construir(engine::Engine& e);
};
