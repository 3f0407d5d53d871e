/*
 * Connects the events of the player's car, the game logic and the weather to the HUD methods that
 * display them. The callbacks hold a reference to the HUD, so it must live as long as those events
 * can fire. The HUD's car array and game logic pointer must be set before Suscribir, because a
 * null source is skipped and not retried.
 */
#include "race_ui/EnlaceHUDCarrera.h"

#include "career/DatosGenerales.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race_ui/GUICarrera.h"

void EnlaceHUDCarrera::Suscribir(GUICarrera& hud) {
    SuscribirCochePlayer(hud);
    SuscribirGameLogic(hud);
    if (ClimaCarrera* clima = hud.GetComponent<ClimaCarrera>()) SuscribirClima(hud, *clima);
}

void EnlaceHUDCarrera::SuscribirCochePlayer(GUICarrera& hud) {
    // Slot 0 holds the player's car; the others get no subscription.
    Coche* player = hud.array_script_coches[0];
    if (!player) return;
    player->drs_actualizado.Suscribir(
        [&hud](bool en_zona, bool en_distancia) { hud.ActivarHUDDRS(en_zona, en_distancia); });
    // The player's car halts in its box: the tyre choice opens and holds the race.
    player->parada_boxes.parada_iniciada.Suscribir([&hud] { hud.BotonAbrirMenuEstrategiaNeumaticos(); });
    player->parada_boxes.parada_finalizada.Suscribir([&hud] { hud.EstablecerHUDNeumaticosMontados(); });
}

void EnlaceHUDCarrera::SuscribirGameLogic(GUICarrera& hud) {
    GameLogic* logica = hud.script_game_logic;
    if (!logica) return;
    logica->mejor_vuelta.Suscribir([&hud](float tiempo) { hud.ActualizarHUDMejorTiempoVuelta(tiempo); });
    logica->vuelta_completada.Suscribir([&hud] {
        // The mode is read at each completed lap, not when subscribing.
        if (DatosGenerales::modo == TipoModo::entrenamiento) hud.EstablecerTiemposEntrenamientoHudLateral();
    });
    logica->carrera_finalizada.Suscribir([&hud](int posicion) {
        // A negative position marks the end of a practice session: -1 opens the practice ending,
        // while 0 and above go to the race ending.
        if (posicion < 0)
            hud.ActivarHUDFinalEntrenamiento();
        else
            hud.ActivarHUDFinalCarrera(posicion);
    });
}

void EnlaceHUDCarrera::SuscribirClima(GUICarrera& hud, ClimaCarrera& clima) {
    // The weather raised its first moments while the scene was being created, before the HUD
    // started: the HUD shows the weather as it stands now, then follows it.
    hud.ActualizarHUDTemperaturaPista(clima.temperatura_pista);
    MostrarPrevision(hud, clima);
    clima.temperatura_actualizada.Suscribir(
        [&hud](float temperatura) { hud.ActualizarHUDTemperaturaPista(temperatura); });
    clima.prevision_actualizada.Suscribir([&hud](const ClimaCarrera& c) { MostrarPrevision(hud, c); });
}

// Used for both the first display and the later updates, so the two show the same fields. The
// event passes the weather object itself, so the callback needs to capture only the HUD.
void EnlaceHUDCarrera::MostrarPrevision(GUICarrera& hud, const ClimaCarrera& clima) {
    hud.ActualizarHUDPrevisionTiempoCarrera(clima.clima, clima.lloviendo, clima.lluvia_finalizada,
                                            clima.tiempo_inicio_lluvia, clima.duracion_lluvia,
                                            clima.duracion_no_lluvia, clima.porcentaje_pista_mojada);
}
