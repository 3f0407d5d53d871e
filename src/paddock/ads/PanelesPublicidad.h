#pragma once
#include <functional>

namespace engine {
class GameObject;
}

// What the local advertising shows, drawn by the game: the break panels (a tip, a circuit with its
// facts, the team's progress, in turn) and the consent form.
class PanelesPublicidad {
public:
    static void Intersticial(engine::GameObject& lienzo, int numero);
    static void FormularioConsentimiento(engine::GameObject& lienzo, std::function<void()> responder);

private:
    static void Consejo(engine::GameObject* panel, int numero);
    static void Circuito(engine::GameObject* panel, int numero);
    static void Progreso(engine::GameObject* panel);
};
