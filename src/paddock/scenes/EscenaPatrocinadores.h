#pragma once

namespace engine {
class Engine;
}

// "EscenaPatrocinadores": the team's six sponsor slots (three paying per race, three paying for a
// target place) and the offers panel they share.
class EscenaPatrocinadores {
public:
    static constexpr const char* kNombre = "EscenaPatrocinadores";
    static void Construir(engine::Engine& e);
};
