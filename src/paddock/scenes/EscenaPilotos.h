#pragma once

namespace engine {
class Engine;
}

// "EscenaPilotos": the hired driver and his skills, the hiring menu that compares him with any of
// the nine drivers, and the confirmation of a hire.
class EscenaPilotos {
public:
    static constexpr const char* kNombre = "EscenaPilotos";
    static void Construir(engine::Engine& e);
};
