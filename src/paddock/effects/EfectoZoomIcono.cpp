#include "effects/EfectoZoomIcono.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

void EfectoZoomIcono::OnEnable() {
    engine::GameObject* objeto_sonido = engine::Engine::Get().FindAny(kSonido);
    sonido_ = objeto_sonido ? objeto_sonido->GetComponent<engine::AudioSource>() : nullptr;
    auto* rect = icono ? icono->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    icono->SetEnabled(false);
    size_icono_definitiva = rect->sizeDelta.x;
    aux = size_icono_definitiva * multiplicador_inicial;
    Lado(aux);
    icono->SetEnabled(true);
    iniciar_progresion = true;
}

// Hidden mid-way, the icon is left at its own size, so the next showing measures it right.
void EfectoZoomIcono::OnDisable() {
    if (!iniciar_progresion) return;
    iniciar_progresion = false;
    Lado(size_icono_definitiva);
}

void EfectoZoomIcono::Update() {
    if (!iniciar_progresion) return;
    aux -= smooth * engine::Time::deltaTime();
    if (aux > size_icono_definitiva) {
        Lado(aux);
        return;
    }
    Lado(size_icono_definitiva);
    iniciar_progresion = false;
    if (sonido_) sonido_->PlayOneShot(sonido_->clip, 1.0f);
}

void EfectoZoomIcono::Lado(float lado) {
    if (auto* rect = icono ? icono->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta = {lado, lado};
}
