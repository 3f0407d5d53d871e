#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {
class AudioSource;
}
class GestionadorSlotPatrocinadores;
class HUDDinero;

// The offers panel the six sponsor slots share: signing one of the two offers of the slot that
// opened it pays the upfront amount at once.
class GestionadorOfertasDisponiblesPatrocinadores : public engine::Component {
public:
    // The six slots, indexed by slot.
    std::vector<GestionadorSlotPatrocinadores*> array_script_gestionadores_slots;
    HUDDinero* script_hud_dinero = nullptr;
    engine::GameObject* paneles_ofertas_disponibles = nullptr;

    void Awake() override;
    void BotonContratar(int indice_boton);
    void ActivarSonidoBoton();
    // Closes the panel without signing.
    void BotonCerrarMenus();

private:
    engine::AudioSource* sonido_pulsacion_ = nullptr;
    engine::AudioSource* sonido_contratar_ = nullptr;
};
