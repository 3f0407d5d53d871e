#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/LaunchOptions.h"

struct TrazadoCircuito;

namespace engine {
class Engine;
}  // namespace engine

// The viewer: a circuit with twenty cars running its lanes, the chase camera behind the player's
// car, the minimap and a race-style HUD, to look at the renderer before the race screen exists.
class EscenaVisor {
public:
    struct Opciones {
        int circuito = -1;  // -1: the built-in oval
        int clima = 0;      // 0 sunny, 1 cloudy, 2 rain
        int coche = 0;      // the player's car model 0..2
    };
    // Registers the art kit and the scene "Visor".
    static void Registrar(engine::Engine& e, const Opciones& opciones);
    // The same with the options of the command line ("--circuit N", "--clima 0..2", "--coche 0..2",
    // each optional); on a bad value registers nothing and sets `error`.
    static bool Registrar(engine::Engine& e, const engine::LaunchOptions& lanzamiento, std::string& error);
    static std::vector<engine::ExtraOption> OpcionesLinea() {
        return {{"circuit", "the viewer's circuit, 0..47"},
                {"clima", "the viewer's weather, 0..2"},
                {"coche", "the viewer's car, 0..2"}};
    }
    static void Construir(engine::Engine& e, const Opciones& opciones);
    // The road of circuit file n (0..47), or the oval when there is none or it cannot be read.
    static std::shared_ptr<const TrazadoCircuito> Trazado(int circuito);
};
