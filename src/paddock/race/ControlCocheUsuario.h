#pragma once
#include <array>

#include "common/Evento.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
class Coche;
class InstanciadorPlayers;

// The player's race buttons, on the "GameLogic" object: three lane buttons (outer, centre, inner) and the
// pit button that toggles a stop request; keeps the lane and pit icons in step with the car.
// Switched off (SetEnabled(false)) during an incident of the player's car: the buttons then do nothing.
class ControlCocheUsuario : public engine::Component {
public:
    engine::Image* icono_pitstop = nullptr;                      // editor
    engine::GameObject* icono_mano_boxes = nullptr;              // editor
    engine::GameObject* icono_mano_botones_carriles = nullptr;   // editor
    std::array<engine::Image*, 4> array_iconos_player{};         // editor: lane icons 0..3
    InstanciadorPlayers* script_instanciador_players = nullptr;  // editor
    engine::AudioSource* sonido_boton = nullptr;                 // "SonidoPulsacion"
    // Inside the pit lane the lane and pit buttons do nothing.
    bool desactivar_botones_carriles = false;
    bool boton_ir_a_boxes_activado = false;
    // The car rolls on lane 3 at the pit-lane speed (out of the pits, or after an incident) until a
    // lane button is pressed.
    bool esperando_carril = false;
    Coche* script_coche_player = nullptr;

    // The wait for a lane begins (true) and ends (false, a lane chosen or the car back in the pit
    // lane); the HUD subscribes.
    Evento<bool> espera_carril;

    void Awake() override;
    void Start() override;

    void BotonExterior() { ElegirCarril(0); }
    void BotonCentral() { ElegirCarril(1); }
    void BotonInterior() { ElegirCarril(2); }
    void BotonPararEnBoxes();
    // Called every frame while the player's car is in the pit lane; the car keeps its ir_a_boxes.
    void DesactivarBotonesCarrilesEntradaPitlane();
    // Called while the player's car waits in lane 3 for a lane button.
    void ActivarBotonesCarriles();
    // Lights the icon of lane c (none for lane 3).
    void EstablecerIconoBotones(int c);

private:
    bool BotonesBloqueados() const;
    void ElegirCarril(int carril);
    void CambiarEspera(bool esperando);
    void SonidoPulsacion();
    void MostrarIconoPitstop(bool visible);
};
