#include "scenes/MenuMejoras.h"

#include <string>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race_ui/BarrasEstadoCoche.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "scenes/HUDDinero.h"
#include "scenes/Utilidades.h"

namespace {
void Mostrar(engine::GameObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

bool Valida(int indice_mejora) {
    return indice_mejora >= 0 && indice_mejora < MenuMejoras::kCategorias;
}
}  // namespace

void MenuMejoras::Awake() {
    if (script_hud_dinero_menu_mejoras) script_hud_dinero_menu_mejoras->ActualizarHUDDinero(false);
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    sonido_boton = CambioEscenaMenu::BuscarPulsacion();
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoComprarMejora"))
        sonido_comprar_mejora = o->GetComponent<engine::AudioSource>();
}

void MenuMejoras::Start() {
    ActivarPanelMejora(0);
    EstablecerTextoNivelMejoraPanelCentral(0);
    EstablecerTextosInicioNivelesMejoras();
}

void MenuMejoras::BotonActivarPanelCentral(int indice_mejora) {
    ActivarPanelMejora(indice_mejora);
    Utilidades::ActivarSonido(sonido_boton);
}

void MenuMejoras::ActivarPanelMejora(int indice_mejora) {
    if (!Valida(indice_mejora)) return;
    indice_mejora_activa_ = indice_mejora;
    auto k = static_cast<std::size_t>(indice_mejora);
    for (std::size_t i = 0; i < kCategorias; ++i) {
        Mostrar(array_iconos_mejoras[i], false);
        Mostrar(array_flechas_panel_activo[i], false);
        Mostrar(array_textos_botones_mejora[i] ? &array_textos_botones_mejora[i]->gameObject() : nullptr,
                false);
        Mostrar(array_paneles_centrales[i], false);
        Mostrar(array_botones_comprar[i], false);
        if (array_botones_activar_panel_central[i])
            array_botones_activar_panel_central[i]->color = color_boton_panel_desactivado;
    }
    Mostrar(array_paneles_centrales[k], true);
    Mostrar(array_iconos_mejoras[k], true);
    Mostrar(array_flechas_panel_activo[k], true);
    Mostrar(array_textos_botones_mejora[k] ? &array_textos_botones_mejora[k]->gameObject() : nullptr, true);
    EstablecerTextosBotonesMejoras();
    if (array_botones_activar_panel_central[k])
        array_botones_activar_panel_central[k]->color = color_boton_panel_activado;
    Mostrar(array_botones_comprar[k], true);
    EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
}

void MenuMejoras::EstablecerTextoNivelMejoraPanelCentral(int indice_mejora) {
    if (!guitext_texto_nivel_mejora_panel_central || !Valida(indice_mejora)) return;
    guitext_texto_nivel_mejora_panel_central->text =
        std::to_string(DatosCoches::GetMejorasDesbloqueadas(coche_seleccionado, indice_mejora));
}

void MenuMejoras::EstablecerTextosInicioNivelesMejoras() {
    for (int i = 0; i < kCategorias; ++i)
        if (engine::Text* t = array_textos_niveles_mejoras[static_cast<std::size_t>(i)])
            t->text = std::to_string(DatosCoches::GetMejorasDesbloqueadas(coche_seleccionado, i)) + "/12";
}

void MenuMejoras::EstablecerTextosBotonesMejoras() {
    for (int i = 0; i < kCategorias; ++i) {
        engine::Text* t = array_textos_botones_mejora[static_cast<std::size_t>(i)];
        if (!t) continue;
        int nivel = DatosCoches::GetNivelMejoraCoche(coche_seleccionado, i);
        t->text = nivel > 11 ? std::string("MAX")
                             : FormatoDinero::Miles(DatosCoches::GetCosteMejora(coche_seleccionado, nivel));
    }
}

void MenuMejoras::BotonComprarMejora(int indice_mejora) {
    if (!DatosCoches::PuedeComprarMejora(coche_seleccionado, indice_mejora)) return;
    BloqueAplicarMejora(indice_mejora);
}

void MenuMejoras::BloqueAplicarMejora(int indice_mejora) {
    // The price and the level land together or not at all.
    if (!CompraGuardada::Realizar(
            [&] { return DatosCoches::ComprarMejora(coche_seleccionado, indice_mejora); }))
        return;
    EstablecerTextosBotonesMejoras();
    if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(true);
    if (script_hud_dinero_menu_mejoras) script_hud_dinero_menu_mejoras->ActualizarHUDDinero(true);
    if (script_barras_estado_coche) {
        script_barras_estado_coche->ReescalarBarras();
        script_barras_estado_coche->EstablecerHUDNumericoBarrasEstadoCoche();
    }
    Utilidades::ActivarSonido(sonido_boton);
    Utilidades::ActivarSonido(sonido_comprar_mejora);
    ModificarNivelesMejoras(indice_mejora);
    EstablecerTextoTotalMejoras();
    EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
}

// The stored count was raised with the purchase; only its label follows here.
void MenuMejoras::ModificarNivelesMejoras(int indice_mejora_modificada) {
    if (!Valida(indice_mejora_modificada)) return;
    if (engine::Text* t = array_textos_niveles_mejoras[static_cast<std::size_t>(indice_mejora_modificada)])
        t->text = std::to_string(
                      DatosCoches::GetMejorasDesbloqueadas(coche_seleccionado, indice_mejora_modificada)) +
                  "/12";
}

int MenuMejoras::CalcularMejorasTotalesDesbloqueadas(int indice_coche) const {
    return DatosCoches::CalcularMejorasTotalesDesbloqueadas(indice_coche);
}

void MenuMejoras::EstablecerTextoTotalMejoras() {
    if (guitext_texto_numerico_boton_upgrade)
        guitext_texto_numerico_boton_upgrade->text =
            std::to_string(CalcularMejorasTotalesDesbloqueadas(coche_seleccionado)) + "/96";
}
