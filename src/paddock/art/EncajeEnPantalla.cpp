#include "art/EncajeEnPantalla.h"

#include <algorithm>

#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

float EncajeEnPantalla::Factor(float ancho, float alto, float ancho_sitio, float alto_sitio) {
    if (ancho <= 0 || alto <= 0) return 1.0f;
    return std::clamp(std::min(ancho_sitio / ancho, alto_sitio / alto), 0.1f, 1.0f);
}

void EncajeEnPantalla::Encajar() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* padre = gameObject().parent();
    auto* rt_padre = padre ? padre->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !rt_padre) return;
    // The canvas in reference units, as the layout sizes it for this window and interface scale.
    const auto w = static_cast<float>(engine::Screen::width()),
               h = static_cast<float>(engine::Screen::height());
    const float escala = std::min(w / 1920.0f, h / 1080.0f) * engine::Display::interfaceScale();
    engine::RectTransform::Rect sitio = rt_padre->WorldRect(w / escala, h / escala);
    const float f = Factor(rt->sizeDelta.x, rt->sizeDelta.y, sitio.width, sitio.height);
    gameObject().transform().localScale = {f, f, 1.0f};
}
