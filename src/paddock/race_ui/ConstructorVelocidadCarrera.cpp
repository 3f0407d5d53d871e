#include "race_ui/ConstructorVelocidadCarrera.h"

#include "art/ElementosGUI.h"
#include "race/GameLogic.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/SaltoAlResultado.h"
#include "race_ui/VelocidadCarrera.h"
#include "texts/TextoJuego.h"

namespace {

using E = ElementosGUI;
using engine::Color;
using engine::GameObject;

const Color kFondoBoton = Color::FromRgb(16, 20, 28, 200);
const Color kAmarillo = Color::FromRgb(255, 214, 0);
constexpr float kAnchoBarra = 900.0f;

// Right of the lap times: [-] [1×] [+]; the middle button cycles through the speeds.
void ConstruirControl(GameObject* hud, VelocidadCarrera& control) {
    VelocidadCarrera* c = &control;
    E::Boton(
        hud, "BotonBajarVelocidadCarrera", E::kArribaIzquierda, {392, -45}, {48, 56}, "\u2212",
        [c] { c->BotonBajarVelocidadCarrera(); }, kFondoBoton, 34);
    engine::Button* ciclo = E::Boton(
        hud, "BotonVelocidadCarrera", E::kArribaIzquierda, {470, -45}, {100, 56}, "1\u00d7",
        [c] { c->BotonVelocidadCarrera(); }, kFondoBoton, 32);
    control.guitext_velocidad = ciclo->gameObject().Find("Texto")->GetComponent<engine::Text>();
    control.guitext_velocidad->color = kAmarillo;
    E::Boton(
        hud, "BotonSubirVelocidadCarrera", E::kArribaIzquierda, {548, -45}, {48, 56}, "+",
        [c] { c->BotonSubirVelocidadCarrera(); }, kFondoBoton, 34);
}

// The pause menu grows by one row for the skip, below its own buttons.
void ConstruirBoton(GUICarrera& gui, SaltoAlResultado& salto) {
    GameObject* pausa = gui.menu_pausa;
    if (!pausa) return;
    E::Rect(pausa)->sizeDelta.y += 120.0f;
    SaltoAlResultado* s = &salto;
    E::Boton(
        pausa, "BotonSaltarAlResultado", E::kCentro, {0, -190}, {420, 90},
        TextoJuego::boton_saltar_al_resultado, [s] { s->BotonSaltarAlResultado(); },
        Color::FromRgb(40, 70, 120, 255));
}

// Over the whole screen while the race skips ahead: its looks stand still meanwhile.
void ConstruirProgreso(GameObject* raiz, SaltoAlResultado& salto) {
    GameObject* panel = &E::Caja(raiz, "PanelSaltoAlResultado", E::kCentro, {0, 0}, {1920, 1080},
                                 Color::FromRgb(10, 12, 18, 250))
                             ->gameObject();
    E::Rect(panel)->Stretch();
    E::Texto(panel, "Titulo", E::kCentro, {0, 90}, {1200, 70}, TextoJuego::boton_saltar_al_resultado, 48)
        ->color = kAmarillo;
    E::Caja(panel, "FondoBarra", E::kCentro, {0, 0}, {kAnchoBarra, 40}, Color::FromRgb(50, 54, 64, 230));
    auto* barra = E::Caja(panel, "Barra", E::kCentro, {0, 0}, {0, 40}, Color::FromRgb(60, 200, 90));
    salto.barra_progreso = E::Rect(&barra->gameObject());
    salto.ancho_barra = kAnchoBarra;
    salto.guitext_progreso = E::Texto(panel, "Porcentaje", E::kCentro, {0, -70}, {300, 50}, "0%", 36);
    salto.panel_progreso = panel;
    panel->SetActive(false);
}

}  // namespace

void ConstructorVelocidadCarrera::Construir(GameObject& raiz, GameObject& game_logic,
                                            GestionadorSonido* sonido) {
    auto* gui = game_logic.GetComponent<GUICarrera>();
    auto* control = raiz.AddComponent<VelocidadCarrera>();
    control->script_gamelogic = game_logic.GetComponent<GameLogic>();
    if (GameObject* hud = raiz.Find("HUD")) ConstruirControl(hud, *control);

    auto* salto = raiz.AddComponent<SaltoAlResultado>();
    salto->script_gamelogic = control->script_gamelogic;
    salto->script_gui_carrera = gui;
    salto->script_gestionador_sonido = sonido;
    // Only a championship race has a result to skip to; a training run ends when the player says.
    if (gui && SaltoAlResultado::Disponible()) ConstruirBoton(*gui, *salto);
    ConstruirProgreso(&raiz, *salto);
}
