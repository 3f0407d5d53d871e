#include "art/EncajeEnPantalla.h"

#include <algorithm>
#include <optional>

#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

float EncajeEnPantalla::Factor(float ancho, float alto, float ancho_sitio, float alto_sitio) {
    if (ancho <= 0 || alto <= 0) return 1.0f;
    return std::clamp(std::min(ancho_sitio / ancho, alto_sitio / alto), 0.1f, 1.0f);
}

std::optional<engine::RectTransform::Rect> EncajeEnPantalla::SitioDelPadre(const engine::GameObject& objeto) {
    const engine::GameObject* padre = objeto.parent();
    const auto* rt_padre = padre ? padre->GetComponent<engine::RectTransform>() : nullptr;
    const auto w = static_cast<float>(engine::Screen::width()),
               h = static_cast<float>(engine::Screen::height());
    const float escala = engine::Display::LayoutScale(w, h);
    if (!rt_padre || escala <= 0) return std::nullopt;
    return rt_padre->WorldRect(w / escala, h / escala);
}

void EncajeEnPantalla::Encajar() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    std::optional<engine::RectTransform::Rect> sitio = SitioDelPadre(gameObject());
    if (!rt || !sitio) return;
    const float f = Factor(rt->sizeDelta.x, rt->sizeDelta.y, sitio->width, sitio->height);
    gameObject().transform().localScale = {f, f, 1.0f};
}
