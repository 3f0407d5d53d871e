/*
 * Plays a message banner by changing the width of its background a little on each frame. Aparecer
 * raises a flag, Update then runs Abrir until the banner has opened and waited, Abrir calls
 * Desaparecer, and Cerrar shrinks the background and hides the banner.
 */
#include "race_ui/EfectoMensajesCarrera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void EfectoMensajesCarrera::Awake() {
    // The layout's width must be read before the background is collapsed to 0, since it is the
    // target of the opening and the start of the closing.
    if (fondo) ancho_original = fondo->sizeDelta.x;
    aux_des = ancho_original;
    SetAnchoFondo(0.0f);
    if (hud_mensaje) hud_mensaje->SetActive(false);
}

void EfectoMensajesCarrera::Start() {
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoEfectoMensaje"))
        sonido_efecto_mensaje = o->GetComponent<engine::AudioSource>();
}

void EfectoMensajesCarrera::SetColorFondo(int i) {
    if (i >= 0 && i < static_cast<int>(array_colores_fondo.size()))
        color_fondo_normal = array_colores_fondo[static_cast<std::size_t>(i)];
}

void EfectoMensajesCarrera::Aparecer() {
    aparecer = true;
    SetAnchoFondo(0.0f);
    if (guitext) guitext->gameObject().SetActive(true);
    // The colour is applied only when the banner was hidden; one already on screen keeps its
    // current colour.
    if (hud_mensaje && !hud_mensaje->activeSelf()) {
        hud_mensaje->SetActive(true);
        SetColorImagenFondo(color_fondo_normal);
    }
}

void EfectoMensajesCarrera::Desaparecer() {
    SetAnchoFondo(ancho_original);
    SetColorImagenFondo(color_fondo_desaparecer);
    if (guitext) guitext->gameObject().SetActive(false);
    desaparecer = true;
}

void EfectoMensajesCarrera::Update() {
    if (aparecer) Abrir();
    // Opening has priority: if Aparecer is called during a closing, the closing pauses until the
    // new opening and its wait are over.
    if (desaparecer && !aparecer) Cerrar();
}

// Opening, then the second fully open.
void EfectoMensajesCarrera::Abrir() {
    if (!esperar_con_mensaje_totalmente_visible) {
        // Scaled by frame time, so the speed doesn't depend on the frame rate: a width of 800
        // opens in 0.5 seconds at 1600.
        aux += smooth_aparicion * engine::Time::deltaTime();
        SetAnchoFondo(aux);
        if (aux >= ancho_original) {
            // Removes the overshoot of the last step.
            SetAnchoFondo(ancho_original);
            aux = 0.0f;
            esperar_con_mensaje_totalmente_visible = true;
            if (sonido_efecto_mensaje) sonido_efecto_mensaje->PlayOneShot(sonido_efecto_mensaje->clip, 1.0f);
        }
        return;
    }
    if (corrutina_desactivacion_mensaje.Esperar(1.0f)) {
        esperar_con_mensaje_totalmente_visible = false;
        aparecer = false;
        Desaparecer();
    }
}

void EfectoMensajesCarrera::Cerrar() {
    aux_des -= smooth_desaparicion * engine::Time::deltaTime();
    SetAnchoFondo(aux_des);
    if (aux_des <= 0.0f) {
        SetAnchoFondo(0.0f);
        if (hud_mensaje) hud_mensaje->SetActive(false);
        desaparecer = false;
        // Refilled so the next closing starts from full width.
        aux_des = ancho_original;
    }
}

void EfectoMensajesCarrera::SetAnchoFondo(float ancho) {
    if (fondo) fondo->sizeDelta.x = ancho;
}

void EfectoMensajesCarrera::SetColorImagenFondo(const engine::Color& c) {
    if (!fondo) return;
    if (auto* imagen = fondo->GetComponent<engine::Image>()) imagen->color = c;
}
