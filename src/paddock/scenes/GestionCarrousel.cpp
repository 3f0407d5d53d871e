#include "scenes/GestionCarrousel.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace {
engine::RectTransform* Rect(engine::GameObject* o) {
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void GestionCarrousel::Start() {
    posiciones_x_.clear();
    for (engine::GameObject* panel : array_paneles) {
        engine::RectTransform* rt = Rect(panel);
        posiciones_x_.push_back(rt ? rt->anchoredPosition.x : 0.0f);
    }
    pagina_ = 0;
    MarcarPagina();
    if (boton_izquierda) boton_izquierda->SetActive(false);
}

void GestionCarrousel::BotonDesplazamiento(int indice) {
    pagina_ = indice == 1 ? pagina_ + 1 : pagina_ - 1;
    // Past the last page every panel would slide off the screen.
    int ultima = std::max(0, static_cast<int>(array_paneles.size()) - 1);
    pagina_ = std::clamp(pagina_, 0, ultima);
    MarcarPagina();
    if (boton_izquierda) boton_izquierda->SetActive(pagina_ != 0);
    if (boton_derecha) boton_derecha->SetActive(pagina_ != ultima);
}

void GestionCarrousel::MarcarPagina() {
    for (std::size_t i = 0; i < array_indicadores_carrousel.size(); ++i)
        if (engine::Image* punto = array_indicadores_carrousel[i])
            punto->color = static_cast<int>(i) == pagina_ ? color_activado : color_desactivado;
}

void GestionCarrousel::Update() {
    // Panels move in reference units; the screen is the canvas's reference width across.
    constexpr float ancho_pantalla = 1920.0f;
    float paso =
        std::clamp(smooth_desplazamiento_panales * engine::Engine::Get().clock().deltaTime(), 0.0f, 1.0f);
    for (std::size_t i = 0; i < array_paneles.size() && i < posiciones_x_.size(); ++i) {
        engine::RectTransform* rt = Rect(array_paneles[i]);
        if (!rt) continue;
        int k = static_cast<int>(i);
        float objetivo = k >= pagina_ ? posiciones_x_[static_cast<std::size_t>(k - pagina_)]
                                      : posiciones_x_[0] - static_cast<float>(pagina_ - k) * ancho_pantalla;
        rt->anchoredPosition.x += (objetivo - rt->anchoredPosition.x) * paso;
        array_paneles[i]->transform().localPosition.z = 0.0f;
    }
}
