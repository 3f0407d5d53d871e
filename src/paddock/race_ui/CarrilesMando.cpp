#include "race_ui/CarrilesMando.h"

#include <algorithm>
#include <array>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GamepadKeys.h"
#include "platform/Input.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"

namespace {
// The lane buttons from left to right on the screen, by the lane each one chooses.
constexpr std::array<const char*, 3> kBotonPorCarril{"BotonCarrilExterior", "BotonCarrilCentral",
                                                     "BotonCarrilInterior"};
constexpr int kCarrilEspera = 3;
}  // namespace

int CarrilesMando::CarrilVecino(int carril, int paso) {
    // On the screen the inner lane (2) is on the left and the outer one (0) on the right.
    if (carril < 0 || carril >= kCarrilEspera) return paso < 0 ? 2 : 0;
    return std::clamp(carril - paso, 0, 2);
}

void CarrilesMando::Update() {
    const ControlCocheUsuario* control = script_control_coche_usuario;
    if (!control || !control->script_coche_player) return;
    int paso = 0;
    if (engine::Input::GetKeyDown(engine::gamepad_keys::kLeftShoulder)) paso = -1;
    if (engine::Input::GetKeyDown(engine::gamepad_keys::kRightShoulder)) paso = 1;
    if (paso != 0) PulsarCarril(CarrilVecino(control->script_coche_player->GetCarrilActual(), paso));
}

void CarrilesMando::PulsarCarril(int carril) {
    const std::string ruta =
        std::string(kRutaControles) + kBotonPorCarril.at(static_cast<std::size_t>(carril));
    engine::GameObject* objeto = engine::Engine::Get().Find(ruta);
    engine::Button* boton = objeto ? objeto->GetComponent<engine::Button>() : nullptr;
    if (boton && boton->canPress()) boton->Press();
}
