#include "scenes/GestionadorOfertasDisponiblesPatrocinadores.h"

#include "career/DatosPatrocinadores.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/CompraGuardada.h"
#include "scenes/GestionadorSlotPatrocinadores.h"
#include "scenes/HUDDinero.h"
#include "scenes/Utilidades.h"

void GestionadorOfertasDisponiblesPatrocinadores::Awake() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    if (engine::GameObject* o = engine::Engine::Get().FindAny("SonidoContratar"))
        sonido_contratar_ = o->GetComponent<engine::AudioSource>();
}

void GestionadorOfertasDisponiblesPatrocinadores::BotonContratar(int indice_boton) {
    ActivarSonidoBoton();
    const int s = DatosPatrocinadores::indice_slot_activo;
    if (s < 0 || s >= static_cast<int>(array_script_gestionadores_slots.size())) return;
    GestionadorSlotPatrocinadores* slot = array_script_gestionadores_slots[static_cast<std::size_t>(s)];
    if (!slot) return;
    const int p = slot->GetOfertasDisponibles(indice_boton);
    if (p < 0 || p >= DatosPatrocinadores::numero_patrocinadores) return;
    // The advance and the contract land together.
    if (!CompraGuardada::Realizar([p] {
            DatosPatrocinadores::FirmarPatrocinador(p);
            return true;
        }))
        return;
    if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
    Utilidades::ActivarSonido(sonido_contratar_);
    slot->ComprobarEstadosSlot();
    slot->EstablecerHUDPatrocinador();
    if (paneles_ofertas_disponibles) paneles_ofertas_disponibles->SetActive(false);
}

void GestionadorOfertasDisponiblesPatrocinadores::ActivarSonidoBoton() {
    Utilidades::ActivarSonido(sonido_pulsacion_);
}

void GestionadorOfertasDisponiblesPatrocinadores::BotonCerrarMenus() {
    ActivarSonidoBoton();
    if (paneles_ofertas_disponibles) paneles_ofertas_disponibles->SetActive(false);
}
