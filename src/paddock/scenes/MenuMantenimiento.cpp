#include "scenes/MenuMantenimiento.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race_ui/FormatoNumero.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "scenes/HUDDinero.h"
#include "scenes/LogicaIconoAlertaMantenimiento.h"
#include "scenes/Utilidades.h"

void MenuMantenimiento::Awake() {
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoComprarMejora"))
        sonido_reparar = o->GetComponent<engine::AudioSource>();
}

void MenuMantenimiento::OnEnable() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    coste_reparacion = DatosCoches::GetCosteReparacionCoche(coche_seleccionado);
    EstablecerTextoCosteBotones();
    ActualizarBotonesReparar();
}

void MenuMantenimiento::ActualizarBotonesReparar() {
    for (int i = 0; i < kElementos; ++i)
        if (engine::Button* reparar = array_botones_reparar[static_cast<std::size_t>(i)])
            reparar->interactable = DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado) < kCeldas;
}

void MenuMantenimiento::Start() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    coste_reparacion = DatosCoches::GetCosteReparacionCoche(coche_seleccionado);
    if (icono_coche)
        icono_coche->sprite = array_texturas_icono_coche[static_cast<std::size_t>(coche_seleccionado)];
    RecogerCeldas();
    ActualizarMenuMantenimiento();
    EstablecerTextoCosteBotones();
}

std::array<MenuMantenimiento::Celdas*, MenuMantenimiento::kElementos> MenuMantenimiento::TodasLasCeldas() {
    return {&array_celdas_motor,  &array_celdas_transmision,  &array_celdas_suspension,
            &array_celdas_frenos, &array_celdas_aerodinamica, &array_celdas_sistema_electrico};
}

void MenuMantenimiento::RecogerCeldas() {
    const std::array<engine::GameObject*, kElementos> grupos = {
        grupo_celdas_motor,  grupo_celdas_transmision,  grupo_celdas_suspension,
        grupo_celdas_frenos, grupo_celdas_aerodinamica, grupo_celdas_sistema_electrico};
    std::array<Celdas*, kElementos> celdas = TodasLasCeldas();
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (!grupos[i]) continue;
        const auto& hijos = grupos[i]->children();
        for (std::size_t k = 0; k < kCeldas && k < hijos.size(); ++k)
            (*celdas[i])[k] = hijos[k]->GetComponent<engine::Image>();
    }
}

void MenuMantenimiento::EstablecerTextoCosteBotones() {
    for (engine::Text* t : array_texto_botones_reparar)
        if (t) t->text = FormatoDinero::Miles(coste_reparacion);
}

std::string MenuMantenimiento::TextoRendimiento(float reduccion) {
    if (reduccion == 0.0f) return "OK";
    return "-" + FormatoNumero::Fijo(2.0 * static_cast<double>(reduccion), 2) + " %";
}

void MenuMantenimiento::ActualizarMenuMantenimiento() {
    if (guitext_valor_rendimiento_menu_mantenimiento)
        guitext_valor_rendimiento_menu_mantenimiento->text =
            TextoRendimiento(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche());
    std::array<Celdas*, kElementos> celdas = TodasLasCeldas();
    for (int i = 0; i < kElementos; ++i) {
        // A hand-typed state outside 0-10 lights no cells or all of them.
        int estado = std::clamp(DatosCoches::GetEstadoMantenimiento(i, coche_seleccionado), 0, kCeldas);
        for (int k = 0; k < kCeldas; ++k)
            if (engine::Image* celda = (*celdas[static_cast<std::size_t>(i)])[static_cast<std::size_t>(k)])
                celda->color = k < estado ? color_celda_activada : color_celda_desactivada;
    }
    ActualizarBotonesReparar();
    if (script_icono_mantenimiento) script_icono_mantenimiento->ActualizarEstadoIconoMantenimiento();
}

void MenuMantenimiento::BotonRealizarReparacion(int indice_elemento) {
    if (indice_elemento < 0 || indice_elemento >= kElementos) return;
    int estado = DatosCoches::GetEstadoMantenimiento(indice_elemento, coche_seleccionado);
    if (estado <= 9) {
        // Charged whatever the balance; the charge and the step land together.
        const bool reparado = CompraGuardada::Realizar([&] {
            DatosGenerales::SetDinero(
                EnteroSaturado::Sumar(DatosGenerales::GetDinero(), -std::max(0, coste_reparacion)));
            DatosCoches::SetEstadoMantenimiento(indice_elemento, estado + 1, coche_seleccionado);
            return true;
        });
        if (reparado) {
            Utilidades::ActivarSonido(sonido_reparar);
            if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(true);
            if (script_hud_dinero_menu_mantenimiento)
                script_hud_dinero_menu_mantenimiento->ActualizarHUDDinero(true);
        }
    }
    ActualizarMenuMantenimiento();
}
