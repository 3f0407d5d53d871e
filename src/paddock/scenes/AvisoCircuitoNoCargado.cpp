#include "scenes/AvisoCircuitoNoCargado.h"

#include "art/KitInterfaz.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/KeyBindings.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

namespace {
using K = KitMenus;
using namespace anclas;
}  // namespace

void AvisoCircuitoNoCargado::Construir(engine::Engine& e, const std::string& motivo) {
    ++circuitos_no_cargados;
    engine::GameObject* lienzo = KitInterfaz::Lienzo(e, kLienzo);
    K::Imagen(lienzo, "Fondo", "", kCentro, {0, 0}, {1920, 1080}, K::kFondoPagina)->raycastTarget = false;
    engine::GameObject* panel =
        K::Panel(lienzo, "Panel", kCentro, {0, 0}, {1300, 560}, TextoJuego::circuito_no_cargado);
    K::Texto(panel, "Motivo", motivo, 30, kArriba, {0, -110}, {1200, 150}, engine::Text::Align::MiddleCenter,
             K::kResalte);
    K::Texto(panel, "Consejo", TextoJuego::consejo_circuito_no_cargado, 30, kArriba, {0, -270}, {1200, 110},
             engine::Text::Align::MiddleCenter);
    auto* aviso = lienzo->AddComponent<AvisoCircuitoNoCargado>();
    K::Boton(
        panel, "BotonContinuar", TextoJuego::boton_continuar, kAbajo, {0, 40}, {380, 86},
        [aviso] { aviso->BotonContinuar(); }, K::kResalte);
    engine::KeyBindings::Unbind("Return");
    engine::KeyBindings::Bind("Return", std::string(kLienzo) + "/Panel/BotonContinuar");
}

void AvisoCircuitoNoCargado::BotonContinuar() {
    StartRoutine(Utilidades::CargarEscena("EscenaMenuPrincipal", 0.0f));
}
