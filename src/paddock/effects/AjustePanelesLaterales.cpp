#include "effects/AjustePanelesLaterales.h"

#include <cmath>

#include "platform/Screen.h"

void AjustePanelesLaterales::Awake() {
    int alto = engine::Screen::height();
    r = alto == 0 ? 0 : engine::Screen::width() / alto;  // whole numbers on purpose
    factor = 0.2f * static_cast<float>(r) + 1.0f;
}

void AjustePanelesLaterales::Start() {
    if (!panel_referencia || r < 2) return;
    float x = panel_referencia->anchoredPosition.x;
    float desplazamiento = std::fabs(x - x * factor);
    for (engine::RectTransform* panel : array_paneles_ajuste) {
        if (!panel) continue;
        float& px = panel->anchoredPosition.x;
        px = px < 0 ? px - desplazamiento : px + desplazamiento;
    }
}
