#include "scenes/CompraGuardada.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StoreTransaction.h"
#include "platform/Text.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"
#include "scenes/PanelGuardadoFallido.h"
#include "texts/TextoJuego.h"

using engine::GameObject;
using K = KitMenus;

namespace {
constexpr const char* kLienzo = "CanvasMenu";

GameObject* ConstruirAviso(GameObject* lienzo) {
    using namespace anclas;
    GameObject* aviso = K::PanelSuperpuesto(lienzo, CompraGuardada::kAviso, {1100, 480},
                                            TextoJuego::titulo_compra_no_guardada);
    GameObject* panel = aviso->Find("Panel");
    K::Texto(panel, "Mensaje", "", 34, kCentro, {0, 50}, {1000, 160}, engine::Text::Align::MiddleCenter);
    K::Texto(panel, "Motivo", "", K::kLetraMinima, kCentro, {0, -60}, {1000, 60},
             engine::Text::Align::MiddleCenter, K::kApagado);
    K::Boton(
        panel, "BotonCerrarAviso", TextoJuego::boton_cerrar, kAbajo, {0, 40}, {340, 90},
        [aviso] { aviso->SetActive(false); }, K::kResalte);
    return aviso;
}

void Poner(GameObject* aviso, const char* ruta, const std::string& texto) {
    GameObject* o = aviso->Find(ruta);
    if (engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = texto;
}
}  // namespace

bool CompraGuardada::Realizar(const std::function<bool()>& cambio) {
    engine::PreferenceStore& tienda = engine::PreferenceStore::Current();
    bool rechazada = false;
    const bool guardada = engine::RunInTransaction(tienda, [&] {
        rechazada = !cambio();
        return !rechazada;
    });
    if (!guardada && !rechazada) MostrarAviso(tienda.last_error());
    return guardada;
}

void CompraGuardada::MostrarAviso(const std::string& motivo) {
    engine::Engine& motor = engine::Engine::Get();
    GameObject* lienzo = motor.Find(kLienzo);
    if (!lienzo) {
        engine::Log::Error("a purchase could not be saved and this scene has no canvas to say so");
        return;
    }
    GameObject* aviso = lienzo->Find(kAviso);
    if (!aviso) aviso = ConstruirAviso(lienzo);
    Poner(aviso, "Panel/Titulo", TextoJuego::titulo_compra_no_guardada);
    Poner(aviso, "Panel/Mensaje", TextoJuego::aviso_compra_no_guardada);
    // The store words its errors in English; the player reads them in their language.
    Poner(aviso, "Panel/Motivo", PanelGuardadoFallido::Motivo(motivo));
    if (GameObject* cerrar = aviso->Find("Panel/BotonCerrarAviso/Texto"))
        if (auto* t = cerrar->GetComponent<engine::Text>()) t->text = TextoJuego::boton_cerrar;
    aviso->SetActive(true);
}
