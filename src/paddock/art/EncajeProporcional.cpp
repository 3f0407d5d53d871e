#include "art/EncajeProporcional.h"

#include <algorithm>

#include "art/EncajeEnPantalla.h"
#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

EncajeProporcional* EncajeProporcional::Poner(engine::GameObject* objeto, engine::Vec2 marco) {
    auto* encaje = objeto->AddComponent<EncajeProporcional>();
    encaje->marco = marco;
    if (auto* rt = objeto->GetComponent<engine::RectTransform>()) encaje->posicion = rt->anchoredPosition;
    return encaje;
}

void EncajeProporcional::Encajar() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* padre = gameObject().parent();
    auto* rt_padre = padre ? padre->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !rt_padre) return;
    // The parent in reference units, as the layout sizes it for this window and interface scale.
    const auto w = static_cast<float>(engine::Screen::width()),
               h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    const float escala = std::min(w / 1920.0f, h / 1080.0f) * engine::Display::interfaceScale();
    engine::RectTransform::Rect sitio = rt_padre->WorldRect(w / escala, h / escala);
    const float f = EncajeEnPantalla::Factor(marco.x, marco.y, sitio.width, sitio.height);
    rt->anchoredPosition = {posicion.x * f, posicion.y * f};
    gameObject().transform().localScale = {f, f, 1.0f};
}
