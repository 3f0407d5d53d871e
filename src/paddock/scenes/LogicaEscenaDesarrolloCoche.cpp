#include "scenes/LogicaEscenaDesarrolloCoche.h"

#include <string>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "platform/MaterialLibrary.h"
#include "race_ui/MenuAjustesCoche.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/LogicaIconoAlertaMantenimiento.h"
#include "scenes/Utilidades.h"

namespace {
void Mostrar(engine::GameObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

// A stored colour outside 0-7 shows what the race would make of it: the repair the car's look
// applies above 7, the first colour below 0.
int ColorMostrado(int guardado, int coche) {
    if (guardado > 7) return coche == 0 ? 3 : 7;
    return guardado < 0 ? 0 : guardado;
}
}  // namespace

void LogicaEscenaDesarrolloCoche::Start() {
    if (script_menu_ajustes_coche) script_menu_ajustes_coche->ActualizarGUISets();
    sonido_boton = CambioEscenaMenu::BuscarPulsacion();
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    for (int c = 0; c < 3; ++c)
        array_materiales_carroceria[static_cast<std::size_t>(c)] =
            engine::MaterialLibrary::Get(ColoresCarroceriaCoches::RutaMaterialPlayer(c));
    contador_color_monoplaza_seleccionado =
        ColorMostrado(DatosCoches::GetTexturaCarroceriaSeleccionado(coche_seleccionado), coche_seleccionado);
    AplicarColor();
    if (guitext_texto_numerico_boton_upgrade)
        guitext_texto_numerico_boton_upgrade->text =
            std::to_string(DatosCoches::CalcularMejorasTotalesDesbloqueadas(coche_seleccionado)) + "/96";
    // A worn car opens straight on its repairs.
    for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i)
        if (DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado) < 8) {
            GestionarGUIActivos(false, false, false, true);
            return;
        }
    GestionarGUIActivos(true, false, false, false);
}

void LogicaEscenaDesarrolloCoche::GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_ajustes,
                                                      bool activar_menu_mejoras,
                                                      bool activar_menu_mantenimiento) {
    // Garage, setup, upgrades, maintenance: the first asked wins.
    int panel = activar_menu_principal       ? 0
                : activar_menu_ajustes       ? 1
                : activar_menu_mejoras       ? 2
                : activar_menu_mantenimiento ? 3
                                             : -1;
    if (panel < 0) return;
    Mostrar(menu_principal, panel == 0);
    Mostrar(barra_superior, panel == 0);
    Mostrar(menu_ajustes, panel == 1);
    Mostrar(menu_mejoras, panel == 2);
    Mostrar(menu_mantenimiento, panel == 3);
}

void LogicaEscenaDesarrolloCoche::BotonUpgrade() {
    GestionarGUIActivos(false, false, true, false);
    Utilidades::ActivarSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonMantenimiento() {
    GestionarGUIActivos(false, false, false, true);
    Utilidades::ActivarSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonConfiguracionCoche() {
    GestionarGUIActivos(false, true, false, false);
    Utilidades::ActivarSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonCerrarPaneles() {
    GestionarGUIActivos(true, false, false, false);
    Utilidades::ActivarSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::BotonMenuPrincipal() {
    // Leaving the garage goes through the break, which then leads to the main menu.
    DatosGenerales::venimos_de_configuracion_coche = true;
    CambioEscenaMenu::Cargar(*this, sonido_boton, "EscenaIntermediaIntersticial");
}

void LogicaEscenaDesarrolloCoche::BotonCambioColorDerecha() {
    CambiarColor(+1);
}

void LogicaEscenaDesarrolloCoche::BotonCambioColorIzquierda() {
    CambiarColor(-1);
}

void LogicaEscenaDesarrolloCoche::CambiarColor(int paso) {
    contador_color_monoplaza_seleccionado =
        (contador_color_monoplaza_seleccionado + paso + kColores) % kColores;
    DatosCoches::SetTexturaCarroceriaSeleccionado(contador_color_monoplaza_seleccionado, coche_seleccionado);
    AplicarColor();
    Utilidades::ActivarSonido(sonido_boton);
}

void LogicaEscenaDesarrolloCoche::AplicarColor() {
    if (auto& material = array_materiales_carroceria[static_cast<std::size_t>(coche_seleccionado)])
        material->mainTexture =
            ColoresCarroceriaCoches::RutaTextura(coche_seleccionado, contador_color_monoplaza_seleccionado);
}
