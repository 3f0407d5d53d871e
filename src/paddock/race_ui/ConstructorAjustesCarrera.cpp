/*
 * Adds the settings button to an already built pause menu and ties the settings panel to it with
 * callbacks, so that one of the two is hidden when the other is shown. A language change goes
 * through the same panel: the choice is stored, the text tables switch, and then the labels on the
 * screen are rewritten from them.
 */
#include "race_ui/ConstructorAjustesCarrera.h"

#include <algorithm>
#include <string>

#include "art/ElementosGUI.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "race_ui/EtiquetasFijasCarrera.h"
#include "race_ui/GUICarrera.h"
#include "settings/ConstructorMenuAjustesJuego.h"
#include "settings/MenuAjustesJuego.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoEscenasJugables.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuAjustes.h"
#include "texts/TextoMenuEstadoCoche.h"
#include "texts/TextoMenuEstrategiaConduccion.h"
#include "texts/TextoMenuEstrategiaNeumaticos.h"
#include "texts/TextoMenuTutorialControles.h"
#include "texts/TextoTutoriales.h"

namespace {
using E = ElementosGUI;
using engine::GameObject;

constexpr float kFila = 120.0f;

// Every label of the race screen takes the current language: those made straight from the tables,
// then those with a binder.
void EstablecerTextos(engine::Engine& e) {
    // The writers are looked up when the language changes, not when the panel is built, because
    // EtiquetasFijasCarrera joins the canvas only after this builder has run. One that is not
    // found is skipped.
    if (auto* t = e.FindComponent<EtiquetasFijasCarrera>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoEscenasJugables>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoMenuAjustes>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoMenuEstadoCoche>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoMenuEstrategiaConduccion>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoMenuEstrategiaNeumaticos>()) t->EstablecerTexto();
    if (auto* t = e.FindComponent<TextoMenuTutorialControles>()) t->EstablecerTexto();
    if (auto* gui = e.FindComponent<GUICarrera>()) gui->EscribirMinutosPrevistos();
}

// The pause menu grows by a row at its foot for the button; its rows move up to keep it centred.
void BotonAjustes(GameObject* pausa, MenuAjustesJuego* menu) {
    E::Rect(pausa)->sizeDelta.y += kFila;
    // Starting from 0 means that only buttons below the menu's centre lower it. It is measured
    // after the shift: a lowest button at -100 moves to -40, and the new one goes one row below,
    // at -160.
    float mas_bajo = 0.0f;
    for (GameObject* hijo : pausa->children()) {
        auto* rt = E::Rect(hijo);
        // Only direct children that are buttons move up; titles and backgrounds stay where they
        // are.
        if (!rt || hijo->GetComponent<engine::Button>() == nullptr) continue;
        rt->anchoredPosition.y += kFila / 2;
        mas_bajo = std::min(mas_bajo, rt->anchoredPosition.y);
    }
    E::Boton(
        pausa, "BotonAjustes", E::kCentro, {0, mas_bajo - kFila}, {420, 90}, TextoAjustesJuego::boton_ajustes,
        [menu, pausa] {
            pausa->SetActive(false);
            menu->Mostrar();
        },
        engine::Color::FromRgb(52, 62, 80, 255));
}
}  // namespace

void ConstructorAjustesCarrera::Construir(GameObject& raiz, GameObject& game_logic) {
    auto* gui = game_logic.GetComponent<GUICarrera>();
    GameObject* menus = raiz.Find("Menus");
    // Without the pause menu or the "Menus" container there is nothing to attach to, so no panel,
    // button or key is made.
    if (!gui || !gui->menu_pausa || !menus) return;
    MenuAjustesJuego* menu = ConstructorMenuAjustesJuego::Construir(menus);
    GameObject* pausa = gui->menu_pausa;
    menu->al_cerrar = [pausa] { pausa->SetActive(true); };
    engine::Engine* e = &raiz.engine();
    menu->cambiar_idioma = [e](int idioma) {
        // The order matters: the labels are written from the text tables, so both tables must have
        // the new language before EstablecerTextos runs.
        DatosGenerales::SetIdiomaSeleccionadoGuardado(idioma);
        TextoJuego::EstablecerIdioma(idioma);
        TextoTutoriales::EstablecerIdioma(idioma);
        EstablecerTextos(*e);
    };
    BotonAjustes(pausa, menu);
    // The path is spelled out by object names, so renaming the canvas, the panel or its close
    // button means changing it here too.
    engine::KeyBindings::Bind("Escape", "CanvasCarrera/Menus/MenuAjustesJuego/Panel/BotonCerrarAjustes");
}
