#include "art/EstiloInterfazCarrera.h"

#include <algorithm>

#include "art/MarcoMinimapaVisor.h"
#include "art/VeloPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

using engine::GameObject;
using engine::Vec2;

void EstiloInterfazCarrera::Aplicar(GameObject& lienzo, GameObject* hud) {
    Redondear(lienzo);
    VeloNeumaticos(lienzo);
    if (hud) MarcoMinimapa(*hud);
}

void EstiloInterfazCarrera::VeloNeumaticos(GameObject& lienzo) {
    GameObject* datos = lienzo.Find("Menus/GUIDatosCarrera");
    GameObject* menu = lienzo.Find("Menus/MenuEstrategiaNeumaticos");
    auto* imagen = datos ? datos->GetComponent<engine::Image>() : nullptr;
    if (!imagen || !menu) return;
    auto* velo = datos->AddComponent<VeloPanel>();
    velo->panel = menu;
    velo->opacidad = imagen->color.a;
}

void EstiloInterfazCarrera::Redondear(GameObject& lienzo) {
    for (engine::Image* imagen : lienzo.GetComponentsInChildren<engine::Image>(true)) {
        if (!imagen->sprite.empty() || imagen->fillAmount < 1.0f) continue;
        auto* rt = imagen->GetComponent<engine::RectTransform>();
        // Stretched boxes (screen dims) and thin ones keep their square edges.
        if (!rt || !(rt->anchorMin == rt->anchorMax)) continue;
        float lado = std::min(rt->sizeDelta.x, rt->sizeDelta.y);
        if (lado < kLadoMinimoRedondeado || rt->sizeDelta.x >= 1900.0f) continue;
        imagen->sprite = "UI/Panel";
    }
}

// Lines round the minimap square, which is sized from the screen width; MarcoMinimapaVisor keeps the
// frame's rectangle on it.
void EstiloInterfazCarrera::MarcoMinimapa(GameObject& hud, float grosor) {
    engine::Engine& e = hud.engine();
    GameObject* marco = e.CreateObject("MarcoMinimapa", &hud);
    marco->AddComponent<engine::RectTransform>();
    marco->AddComponent<MarcoMinimapaVisor>();
    struct Borde {
        const char* nombre;
        Vec2 min, max, pivote, tamano;
    };
    const float g = grosor;
    const Borde bordes[4] = {{"Arriba", {0, 1}, {1, 1}, {0.5f, 0}, {2 * g, g}},
                             {"Abajo", {0, 0}, {1, 0}, {0.5f, 1}, {2 * g, g}},
                             {"Izquierda", {0, 0}, {0, 1}, {1, 0.5f}, {g, 0}},
                             {"Derecha", {1, 0}, {1, 1}, {0, 0.5f}, {g, 0}}};
    for (const Borde& b : bordes) {
        GameObject* o = e.CreateObject(b.nombre, marco);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = b.min;
        rt->anchorMax = b.max;
        rt->pivot = b.pivote;
        rt->sizeDelta = b.tamano;
        auto* img = o->AddComponent<engine::Image>();
        img->color = engine::Color::FromRgb(236, 240, 246, 230);
        img->raycastTarget = false;
    }
}
