#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"
#include "settings/AjustesJuego.h"

class GameLogic;

// The race's speed control beside the chronometer: game time at 1×, 2×, 4×, 8× or 16×. The chosen
// speed is the race's normal time scale: the race's menus and panels go back to it when they let the
// race run again, while a pause still stops the clock. The engine keeps its fixed step and takes more
// steps per drawn frame, so a race run faster is the very same race.
class VelocidadCarrera : public engine::Component {
public:
    static constexpr std::array<int, 5> kVelocidades = AjustesJuego::kVelocidadesCarrera;

    // The speed a new race starts at (the settings' default race speed): the one place a default is
    // read from.
    static int VelocidadInicial();
    // Whether `v` is one of the control's speeds.
    static bool EsVelocidad(int v);
    // The time scale that lets the loaded race run: its control's speed, 1 without a control.
    static float EscalaNormal();
    // Lets the race run again at its chosen speed, after a pause, a menu or a panel.
    static void Reanudar();

    int velocidad = 1;
    engine::Text* guitext_velocidad = nullptr;
    GameLogic* script_gamelogic = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The button cycles 1× → 2× → 4× → 8× → 16× → 1×; the keys + and - step up and down.
    void BotonVelocidadCarrera();
    void BotonSubirVelocidadCarrera();
    void BotonBajarVelocidadCarrera();
    // Chooses a speed of the control (anything else is ignored); a running race takes it at once.
    void EstablecerVelocidad(int v);

private:
    int Indice() const;
};
