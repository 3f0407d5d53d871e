#include "race_ui/IndicadorProgresoCambioRuedas.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/FormatoNumero.h"
#include "race_ui/GUICarrera.h"

namespace {
constexpr float kParadaSinCoche = 0.1f;
constexpr float kProgresoFinal = 101.0f;
}  // namespace

void IndicadorProgresoCambioRuedas::Start() {
    if (engine::GameObject* gl = engine::Engine::Get().Find("GameLogic")) {
        if (!script_instanciador_players)
            script_instanciador_players = gl->GetComponent<InstanciadorPlayers>();
        if (!script_gui_carrera) script_gui_carrera = gl->GetComponent<GUICarrera>();
    }
    if (script_instanciador_players)
        script_coche_player = script_instanciador_players->array_scripts_coches[0];
    TomarTiempoParada();
    if (!script_coche_player) return;
    // Hidden until the player's car stands in its box and the work begins.
    script_coche_player->parada_boxes.parada_en_curso.Suscribir([this](float /*tiempo_parada*/) {
        gameObject().SetActive(true);
        Iniciar();
    });
    gameObject().SetActive(false);
}

void IndicadorProgresoCambioRuedas::Iniciar() {
    progreso = 0.0f;
    tiempo_progreso = 0.0f;
    progreso_finalizado = false;
    TomarTiempoParada();
}

// A stop without a length (no car yet, or a zero stop) runs as a tenth of a second, so the
// progress speed stays finite.
void IndicadorProgresoCambioRuedas::TomarTiempoParada() {
    tiempo_parada = script_coche_player ? script_coche_player->tiempo_parada : kParadaSinCoche;
    if (!(tiempo_parada > 0.0f)) tiempo_parada = kParadaSinCoche;
    velocidad_progreso = 100.0f / tiempo_parada;
}

void IndicadorProgresoCambioRuedas::Update() {
    if (progreso_finalizado) return;
    float dt = engine::Time::deltaTime();
    progreso += dt * velocidad_progreso;
    if (progreso <= kProgresoFinal) {
        if (guitexture_progreso && script_gui_carrera)
            guitexture_progreso->sprite =
                script_gui_carrera->GetArrayTexturasDesgaste(static_cast<int>(std::floor(progreso)));
    } else {
        progreso_finalizado = true;
        DesactivarHUDProgreso();
    }
    tiempo_progreso += dt;
    if (texto_tiempo) texto_tiempo->text = FormatoNumero::UnDecimalPar(tiempo_progreso) + "\nsec";
}

void IndicadorProgresoCambioRuedas::DesactivarHUDProgreso() {
    gameObject().SetActive(false);
}
