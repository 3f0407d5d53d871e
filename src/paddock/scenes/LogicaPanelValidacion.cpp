#include "scenes/LogicaPanelValidacion.h"

#include <algorithm>

#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "scenes/CompraGuardada.h"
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
    const bool pagado = CompraGuardada::Realizar([&] {
        DatosGenerales::SetDinero(EnteroSaturado::Sumar(dinero, -std::max(0, coste_contratacion)));
        return true;
    });
    if (pagado && script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
}

void LogicaPanelValidacion::BotonCancelar() {
    Utilidades::ActivarSonido(sonido_boton);
}
