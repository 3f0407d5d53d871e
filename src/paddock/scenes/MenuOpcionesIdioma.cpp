#include "scenes/MenuOpcionesIdioma.h"

#include "career/DatosGenerales.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/EtiquetasTextoJuego.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "scenes/Utilidades.h"
#include "texts/TextoEscenaMenuPrincipal.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuEditorNombres.h"
#include "texts/TextoMenuTutorial.h"
#include "texts/TextoTutoriales.h"

void MenuOpcionesIdioma::Start() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    int guardado = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    if (guardado == 0 || guardado == 1) ActivarBordeSeleccionIdioma(guardado);
}

void MenuOpcionesIdioma::ActivarBordeSeleccionIdioma(int indice) {
    // Only the two languages exist; any other index would leave the tables half switched.
    if (indice != 0 && indice != 1) return;
    for (engine::GameObject* borde : array_bordes_seleccion_idiomas)
        if (borde) borde->SetActive(false);
    DatosGenerales::SetIdiomaSeleccionadoGuardado(indice);
    TextoJuego::EstablecerIdioma(indice);
    TextoTutoriales::EstablecerIdioma(indice);
    if (script_texto_escena) script_texto_escena->EstablecerTexto();
    if (script_texto_menu_tutorial) script_texto_menu_tutorial->EstablecerTexto();
    if (script_texto_editor_nombres) script_texto_editor_nombres->EstablecerTexto();
    if (script_etiquetas) script_etiquetas->EstablecerTexto();
    if (script_menu_inicio) script_menu_inicio->ActualizarModoJuegoMenuPrincipal();
    auto k = static_cast<std::size_t>(indice);
    if (k < array_bordes_seleccion_idiomas.size() && array_bordes_seleccion_idiomas[k])
        array_bordes_seleccion_idiomas[k]->SetActive(true);
}

void MenuOpcionesIdioma::BotonSeleccionIdiomas(int indice_idioma) {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    ActivarBordeSeleccionIdioma(indice_idioma);
}
