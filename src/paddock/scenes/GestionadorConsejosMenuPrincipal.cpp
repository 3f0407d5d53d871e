#include "scenes/GestionadorConsejosMenuPrincipal.h"

#include "career/DatosGenerales.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

void GestionadorConsejosMenuPrincipal::Start() {
    if (DatosGenerales::GetConsejosMostrados() != 0) return;
    if (script_menu_inicio && script_menu_inicio->PanelSuperpuestoAbierto()) return;
    MostrarConsejo(TextoJuego::informacion_menu_principal);
    DatosGenerales::SetConsejosMostrados(DatosGenerales::GetConsejosMostrados() + 1);
}

void GestionadorConsejosMenuPrincipal::MostrarConsejo(const std::string& t) {
    Utilidades::ActivarSonido(sonido_aparicion_mensaje);
    if (texto_consejo) texto_consejo->text = t;
    if (panel_informacion) panel_informacion->SetActive(true);
}
