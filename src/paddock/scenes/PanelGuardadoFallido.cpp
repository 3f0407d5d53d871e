/*
 * Builds and runs the notice for a failed save. Construir leaves the retry callback and the reason
 * label in the component, Mostrar fills the label and opens the overlay, and the retry button
 * closes it only when the callback reports success.
 */
#include "scenes/PanelGuardadoFallido.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"
#include "texts/TextoJuego.h"

namespace {
using K = KitMenus;
using namespace anclas;

bool Contiene(const std::string& texto, const char* parte) {
    return texto.find(parte) != std::string::npos;
}
}  // namespace

PanelGuardadoFallido* PanelGuardadoFallido::Construir(engine::GameObject* padre, const std::string& consejo,
                                                      std::function<bool()> reintentar) {
    // The component goes on the overlay's root and the controls on its inner panel, so switching
    // the root off hides everything at once.
    engine::GameObject* raiz = K::PanelSuperpuesto(padre, kNombre, {1200, 600}, TextoJuego::guardado_fallido);
    engine::GameObject* panel = raiz->Find("Panel");
    auto* aviso = raiz->AddComponent<PanelGuardadoFallido>();
    aviso->reintentar = std::move(reintentar);
    aviso->texto_motivo = K::Texto(panel, "Motivo", "", 34, kArriba, {0, -110}, {1100, 130},
                                   engine::Text::Align::MiddleCenter, K::kResalte);
    K::Texto(panel, "Consejo", consejo, 30, kArriba, {0, -260}, {1100, 150},
             engine::Text::Align::MiddleCenter);
    K::Boton(
        panel, "BotonReintentarGuardado", TextoJuego::boton_reintentar, kAbajo, {-220, 40}, {380, 86},
        [aviso] { aviso->BotonReintentarGuardado(); }, K::kResalte);
    K::Boton(
        panel, "BotonSalirJuego", TextoJuego::boton_salir_juego, kAbajo, {220, 40}, {380, 86},
        [aviso] { aviso->BotonSalirJuego(); }, K::kBotonOscuro);
    return aviso;
}

void PanelGuardadoFallido::Mostrar(const std::string& error_almacen) {
    // The reason is worded at opening time, so it uses the language in force then.
    if (texto_motivo) texto_motivo->text = Motivo(error_almacen);
    gameObject().SetActive(true);
}

bool PanelGuardadoFallido::Abierto() const {
    // Asks about the whole hierarchy: under an inactive parent the notice does not count as open.
    return gameObject().activeInHierarchy();
}

void PanelGuardadoFallido::BotonReintentarGuardado() {
    // With no callback, or when it returns false, the notice stays open for another try; the
    // reason shown is not changed here.
    if (reintentar && reintentar()) gameObject().SetActive(false);
}

void PanelGuardadoFallido::BotonSalirJuego() {
    engine::Engine::Get().Quit();
}

// The store words its errors as SQLite does ("database or disk is full", "attempt to write a
// readonly database").
std::string PanelGuardadoFallido::Motivo(const std::string& error_almacen) {
    // Matches on fragments and is case-sensitive: "database or disk is full" contains "disk is
    // full", and "attempt to write a readonly database" contains "readonly". Text matching neither
    // reason is appended to the general one.
    if (Contiene(error_almacen, "disk is full")) return TextoJuego::motivo_disco_lleno;
    if (Contiene(error_almacen, "readonly") || Contiene(error_almacen, "read-only"))
        return TextoJuego::motivo_solo_lectura;
    return TextoJuego::motivo_escritura_rechazada + error_almacen;
}
