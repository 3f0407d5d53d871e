#include "race_ui/GestionadorRendimientoJuego.h"

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"

void GestionadorRendimientoJuego::Start() {
    if (!script_instanciador_players)
        if (engine::GameObject* gl = engine::Engine::Get().Find("GameLogic"))
            script_instanciador_players = gl->GetComponent<InstanciadorPlayers>();
    if (script_instanciador_players)
        array_scripts_coches_carrera = script_instanciador_players->GetScriptsCochesPlayers();
}

// A training run has the player's car only.
void GestionadorRendimientoJuego::MejorarRendimiento(int estado_camara) {
    if (DatosGenerales::modo == TipoModo::entrenamiento) {
        if (array_scripts_coches_carrera[0])
            array_scripts_coches_carrera[0]->SwitchElementosCoche(estado_camara);
        return;
    }
    for (Coche* coche : array_scripts_coches_carrera)
        if (coche) coche->SwitchElementosCoche(estado_camara);
}
