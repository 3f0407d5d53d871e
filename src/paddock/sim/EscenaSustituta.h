#pragma once
#include "platform/Component.h"

namespace engine {
class Engine;
}

// Stand-ins for the main menu and the break scene, registered by the championship run only while
// the game's catalogue has no scene of that name, so the run can go round the real loop: the main
// menu's championship button (mode championship, then the pre-race scene after the click) and the
// break's two-second wait before the result (or the main menu when leaving car development).
class EscenaSustituta : public engine::Component {
public:
    enum class Tipo { menu_principal, intersticial };
    Tipo tipo = Tipo::menu_principal;

    void Awake() override;
    void Start() override;
    void BotonEscenaCampeonato();

    // Registers the stand-ins the engine lacks.
    static void RegistrarAusentes(engine::Engine& engine);

private:
    static void ConstruirMenuPrincipal(engine::Engine& engine);
    static void ConstruirIntersticial(engine::Engine& engine);
    engine::Routine Esperar();
};
