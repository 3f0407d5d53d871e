#include "scenes/LogicaPanelValidacion.h"

#include "career/DatosGenerales.h"
#include "scenes/HUDDinero.h"
#include "scenes/Utilidades.h"

void LogicaPanelValidacion::BotonContratar() {
    Utilidades::ActivarSonido(sonido_boton);
    int dinero = DatosGenerales::GetDinero();
    if (dinero < coste_contratacion) {
        Utilidades::ActivarSonido(sonido_desplazamiento_botones);
        if (panel_informacion) panel_informacion->SetActive(true);
        return;
    }
    DatosGenerales::SetDinero(dinero - coste_contratacion);
    if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
}

void LogicaPanelValidacion::BotonCancelar() {
    Utilidades::ActivarSonido(sonido_boton);
}
