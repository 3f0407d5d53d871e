#include "art/EncajeProporcional.h"

#include <optional>

#include "art/EncajeEnPantalla.h"
#include "platform/GameObject.h"

EncajeProporcional* EncajeProporcional::Poner(engine::GameObject* objeto, engine::Vec2 marco) {
    auto* encaje = objeto->AddComponent<EncajeProporcional>();
    encaje->marco = marco;
    if (auto* rt = objeto->GetComponent<engine::RectTransform>()) encaje->posicion = rt->anchoredPosition;
    return encaje;
}

void EncajeProporcional::Encajar() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    std::optional<engine::RectTransform::Rect> sitio = EncajeEnPantalla::SitioDelPadre(gameObject());
    if (!rt || !sitio) return;
    const float f = EncajeEnPantalla::Factor(marco.x, marco.y, sitio->width, sitio->height);
    rt->anchoredPosition = {posicion.x * f, posicion.y * f};
    gameObject().transform().localScale = {f, f, 1.0f};
}
