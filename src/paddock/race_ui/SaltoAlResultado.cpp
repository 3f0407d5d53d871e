#include "race_ui/SaltoAlResultado.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/VelocidadCarrera.h"

bool SaltoAlResultado::Disponible() {
    return DatosGenerales::modo == TipoModo::carrera;
}

void SaltoAlResultado::Start() {
    if (script_gamelogic) script_gamelogic->carrera_cerrada.Suscribir([this] { Terminar(); });
}

void SaltoAlResultado::Update() {
    // The key works while the race runs or from the pause menu, never past another open panel.
    bool pausa_abierta =
        script_gui_carrera && script_gui_carrera->menu_pausa && script_gui_carrera->menu_pausa->activeSelf();
    if (engine::Input::GetKeyDown("End") && (engine::Time::timeScale() > 0.0f || pausa_abierta))
        BotonSaltarAlResultado();
    if (!saltando) return;
    CerrarAviso();
    Acelerar(engine::Time::timeScale() > 0.0f);
    MostrarProgreso();
}

void SaltoAlResultado::OnDestroy() {
    Acelerar(false);
}

void SaltoAlResultado::BotonSaltarAlResultado() {
    if (saltando || !Disponible() || !script_gamelogic || script_gamelogic->final_carrera) return;
    saltando = true;
    if (script_gui_carrera) script_gui_carrera->DesactivarMenus();
    VelocidadCarrera::Reanudar();
    Acelerar(true);
    MostrarProgreso();
}

float SaltoAlResultado::Progreso() const {
    if (!script_gamelogic) return 0.0f;
    const Coche* player = script_gamelogic->array_scripts_coches_carrera[0];
    int nodos = script_gamelogic->numero_posicionadores_vuelta * DatosGenerales::numero_vueltas_circuito;
    if (!player || nodos <= 0) return 0.0f;
    return std::clamp(static_cast<float>(player->distancia_recorrida) / static_cast<float>(nodos), 0.0f,
                      1.0f);
}

void SaltoAlResultado::Terminar() {
    if (!saltando) return;
    saltando = false;
    Acelerar(false);
    if (panel_progreso) panel_progreso->SetActive(false);
    if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(true);
}

void SaltoAlResultado::CerrarAviso() {
    if (!script_gui_carrera || engine::Time::timeScale() > 0.0f) return;
    for (engine::GameObject* panel : script_gui_carrera->array_paneles_informacion)
        if (panel && panel->activeSelf()) {
            VelocidadCarrera::Reanudar();
            script_gui_carrera->DesactivarMenus();
            return;
        }
}

void SaltoAlResultado::Acelerar(bool si) {
    if (si == acelerando_ || !engine::Engine::Exists()) return;
    acelerando_ = si;
    engine::Engine& e = engine::Engine::Get();
    if (si) dibujaba_ = e.drawsFrames();
    e.SetDrawsFrames(si ? false : dibujaba_);
    e.clock().runFlatOut = si;
    // Silent while it runs: a race going by at that speed is no sound to hear. A panel that holds the
    // skip has its own say on the sound, and the end of the skip gives it back.
    if (si && script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(false);
}

void SaltoAlResultado::MostrarProgreso() {
    // Over a panel that asks the player something, the bar steps aside until it is answered.
    if (panel_progreso) panel_progreso->SetActive(acelerando_);
    float p = Progreso();
    if (barra_progreso) {
        barra_progreso->sizeDelta.x = ancho_barra * p;
        barra_progreso->anchoredPosition.x = -ancho_barra * (1.0f - p) / 2.0f;
    }
    if (guitext_progreso)
        guitext_progreso->text = std::to_string(static_cast<int>(std::floor(p * 100.0f))) + "%";
}
