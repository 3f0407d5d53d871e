#include "art/HudVisor.h"

#include "art/CocheVisor.h"
#include "art/EstiloInterfazCarrera.h"
#include "art/KitInterfaz.h"
#include "art/MarcoMinimapaVisor.h"
#include "platform/Button.h"
#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/KeyBindings.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {
const Vec2 kArribaIzq{0, 1}, kArribaDer{1, 1}, kAbajoIzq{0, 0}, kAbajoDer{1, 0}, kArriba{0.5f, 1};

void Posicion(engine::Engine& e, GameObject* hud) {
    GameObject* p = KitInterfaz::Panel(e, hud, "PanelPosicion", kArribaIzq, {24, -24}, {300, 176});
    KitInterfaz::Texto(e, p, "TextoPosicion", "1º", 96, kArribaIzq, {24, -12}, {170, 110})->bold = true;
    KitInterfaz::Texto(e, p, "TextoTotal", "/20", 40, kArribaIzq, {150, -50}, {120, 60});
    KitInterfaz::Texto(e, p, "TextoVuelta", "Vuelta <color=#ffce30>3</color>/52", 32, kAbajoIzq, {24, 12},
                       {260, 48});
}

void Estado(engine::Engine& e, GameObject* hud, int clima) {
    GameObject* p = KitInterfaz::Panel(e, hud, "PanelEstado", kArribaDer, {-24, -24}, {420, 330});
    KitInterfaz::Icono(e, p, "IconoNeumatico", "Iconos/Neumatico_1", kArribaIzq, {20, -20}, 92);
    KitInterfaz::Texto(e, p, "TextoNeumatico", "Blandos\n<color=#7ee08a>87%</color>", 30, kArribaIzq,
                       {128, -20}, {270, 92});
    KitInterfaz::Icono(e, p, "IconoClima", "Iconos/Clima_" + std::to_string(clima), kArribaIzq, {20, -122},
                       92);
    KitInterfaz::Texto(e, p, "TextoClima",
                       clima == 2 ? "Lluvia · pista 14º C\nMojada 62%" : "Pista 27º C\nEn 10 min: lluvia", 28,
                       kArribaIzq, {128, -122}, {280, 92});
    KitInterfaz::Icono(e, p, "IconoConduccion", "Iconos/Conduccion_1", kArribaIzq, {20, -224}, 92);
    KitInterfaz::Texto(e, p, "TextoCombustible", "Equilibrado\nGasolina 42,5 l", 28, kArribaIzq, {128, -224},
                       {280, 92});
}

void Mensaje(engine::Engine& e, GameObject* hud) {
    GameObject* p = KitInterfaz::Panel(e, hud, "PanelMensaje", kArriba, {0, -28}, {760, 84},
                                       Color::FromRgb(20, 110, 200, 220));
    KitInterfaz::Icono(e, p, "IconoMensaje", "Iconos/Mano", kArribaIzq, {14, -10}, 64);
    KitInterfaz::Texto(e, p, "TextoMensaje",
                       "¡Adelantamiento! Ahora vas <color=#ffce30>1º</color> · Año 2025, Señor Núñez", 28,
                       kArribaIzq, {90, -10}, {650, 64});
}

void Controles(engine::Engine& e, GameObject* hud, CocheVisor& jugador) {
    const char* nombres[3] = {"BotonCarril0", "BotonCarril1", "BotonCarril2"};
    const char* etiquetas[3] = {"Exterior", "Centro", "Interior"};
    for (int i = 0; i < 3; ++i) {
        auto* b = KitInterfaz::Boton(e, hud, nombres[i], etiquetas[i], kAbajoIzq,
                                     {24.0f + 236.0f * static_cast<float>(i), 24}, {220, 110});
        CocheVisor* coche = &jugador;
        b->AddListener([coche, i] { coche->carril = i; });
        engine::KeyBindings::Bind(std::to_string(i + 1), "CanvasHUD/" + std::string(nombres[i]));
    }
    auto* boxes = KitInterfaz::Boton(e, hud, "BotonBoxes", "BOXES", kAbajoDer, {-24, 24}, {250, 110},
                                     Color::FromRgb(255, 206, 48));
    Text* etiqueta = boxes->gameObject().Find("Texto")->GetComponent<Text>();
    boxes->AddListener([etiqueta] { etiqueta->text = etiqueta->text == "BOXES" ? "Entrando…" : "BOXES"; });
    engine::KeyBindings::Bind("P", "CanvasHUD/BotonBoxes");
    auto* drs = KitInterfaz::Boton(e, hud, "BotonDRS", "", kAbajoDer, {-290, 24}, {150, 110},
                                   Color::FromRgb(255, 255, 255));
    drs->interactable = false;  // shows the disabled look: no DRS zone here
    KitInterfaz::Icono(e, &drs->gameObject(), "IconoDRS", "Iconos/DRS", {0.5f, 0.5f}, {0, 0}, 96);
}

void Camaras(engine::Engine& e, GameObject* hud) {
    const char* etiquetas[2] = {"Frontal", "Trasera"};
    for (int i = 0; i < 2; ++i) {
        auto* b = KitInterfaz::Boton(e, hud, "BotonCamara" + std::to_string(i), etiquetas[i], kArribaIzq,
                                     {24, -220.0f - 100.0f * static_cast<float>(i)}, {190, 84},
                                     Color::FromRgb(200, 214, 232));
        b->AddListener([i] {
            auto* chase = engine::Engine::Get().FindComponent<engine::ChaseCamera>();
            if (!chase) return;
            if (chase->targetIndex == i) {
                // Same view again: step the distance, as the race camera control does.
                chase->distance = chase->distance > 12 ? 6.0f : chase->distance + 3.0f;
            }
            chase->SetTarget(i);
        });
    }
}

}  // namespace

GameObject* HudVisor::Construir(engine::Engine& e, CocheVisor& jugador, int clima) {
    GameObject* hud = KitInterfaz::Lienzo(e, "CanvasHUD");
    Posicion(e, hud);
    Estado(e, hud, clima);
    Mensaje(e, hud);
    Controles(e, hud, jugador);
    Camaras(e, hud);
    EstiloInterfazCarrera::MarcoMinimapa(*hud, 6);
    KitInterfaz::Icono(e, hud, "Semaforo", "Iconos/LuzSalida_2", {0.5f, 1}, {0, -130}, 72);
    auto* anillo =
        KitInterfaz::Icono(e, hud, "AnilloParada", "Iconos/AnilloParada", kAbajoDer, {-300, 150}, 120);
    anillo->fillAmount = 0.65f;
    KitInterfaz::Icono(e, hud, "IconoAviso", "Iconos/AvisoNeumaticos", kAbajoDer, {-40, 150}, 96);
    return hud;
}
