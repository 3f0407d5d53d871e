#include "race_ui/GestionadorRendimientoJuego.h"

#include "career/DatosGenerales.h"
#include "effects/NivelDetalleCoche.h"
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

namespace {
void CambiarDetalle(Coche* coche, int estado_camara) {
    if (!coche) return;
    if (auto* detalle = coche->GetComponent<NivelDetalleCoche>())
        detalle->SwitchElementosCoche(estado_camara);
}
}  // namespace

// A training run has the player's car only.
void GestionadorRendimientoJuego::MejorarRendimiento(int estado_camara) {
    if (DatosGenerales::modo == TipoModo::entrenamiento) {
        CambiarDetalle(array_scripts_coches_carrera[0], estado_camara);
        return;
    }
    for (Coche* coche : array_scripts_coches_carrera) CambiarDetalle(coche, estado_camara);
}
