/*
 * Turns events of the cars into banner texts. Start walks the cars registered in "GameLogic" once
 * and hangs callbacks on their pit stop, engine and crash events; each callback joins the driver's
 * name to a text and hands it to MostrarNuevoMensaje. That method fills the banner only while
 * mostrando_mensaje is false, and Update refreshes this flag from the panel's real state.
 */
#include "race_ui/MensajesCarrera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/EfectoMensajesCarrera.h"
#include "texts/TextoJuego.h"

namespace {
// The banner's look of a car's news (pit stops) and of a warning about the player's car (a failed
// engine, a crash).
constexpr int kIconoNoticia = 0, kColorNoticia = 0;
constexpr int kIconoAviso = 3, kColorAviso = 2;
}  // namespace

void MensajesCarrera::Start() {
    engine::GameObject* logica = engine::Engine::Get().Find("GameLogic");
    InstanciadorPlayers* registro = logica ? logica->GetComponent<InstanciadorPlayers>() : nullptr;
    if (!registro) return;
    // The list is read only here, so a car must already be registered to have its news shown.
    for (Coche* coche : registro->array_scripts_coches) {
        if (!coche) continue;
        SuscribirNoticias(coche->parada_boxes);
        SuscribirAvisos(*coche);
    }
}

void MensajesCarrera::SuscribirNoticias(ParadaBoxes& parada) {
    parada.entrada_boxes.Suscribir([this](const std::string& piloto) {
        MostrarNuevoMensaje(piloto + TextoJuego::mensajes_carrera_0, kIconoNoticia, kColorNoticia);
    });
    parada.salida_boxes.Suscribir([this](const std::string& piloto, TipoNeumatico neumatico) {
        const std::string compuesto = TextoJuego::GetNombreNeumaticoSeleccionado(static_cast<int>(neumatico));
        MostrarNuevoMensaje(piloto + TextoJuego::mensajes_carrera_1 + compuesto, kIconoNoticia,
                            kColorNoticia);
    });
}

void MensajesCarrera::SuscribirAvisos(Coche& coche) {
    coche.motor_roto.Suscribir([this](const std::string& piloto) {
        MostrarNuevoMensaje(piloto + TextoJuego::mensajes_carrera_8, kIconoAviso, kColorAviso);
    });
    coche.accidente.Suscribir([this](const std::string& piloto) {
        MostrarNuevoMensaje(piloto + TextoJuego::mensajes_carrera_7, kIconoAviso, kColorAviso);
    });
}

void MensajesCarrera::Update() {
    // Reading the panel itself frees the banner as soon as it is hidden, whoever hides it. Without
    // a panel the flag falls back to false.
    mostrando_mensaje = hud_mensaje && hud_mensaje->activeSelf();
}

void MensajesCarrera::MostrarNuevoMensaje(const std::string& texto, int indice_icono,
                                          int indice_color_fondo) {
    if (mostrando_mensaje) return;
    if (guitext_texto_mensaje) guitext_texto_mensaje->text = texto;
    // An index outside the list leaves the previous picture in place, while the text and
    // background still change.
    if (guitexture_icono_mensaje && indice_icono >= 0 &&
        indice_icono < static_cast<int>(array_iconos_mensajes.size()))
        guitexture_icono_mensaje->sprite = array_iconos_mensajes[static_cast<std::size_t>(indice_icono)];
    if (script_efecto_mensaje) {
        script_efecto_mensaje->SetColorFondo(indice_color_fondo);
        script_efecto_mensaje->Aparecer();
    }
    // The banner is taken from now on: a second message in the same frame is lost like any other.
    mostrando_mensaje = true;
}
