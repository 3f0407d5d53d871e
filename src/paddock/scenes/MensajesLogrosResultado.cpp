#include "scenes/MensajesLogrosResultado.h"

#include "achievements/DibujosLogros.h"
#include "achievements/EfectoAparicionLogro.h"
#include "achievements/GestionadorMensajesLogros.h"
#include "effects/EfectoZoomIcono.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SoundLibrary.h"
#include "scenes/KitMenus.h"

GestionadorMensajesLogros* MensajesLogrosResultado::Construir(engine::GameObject* panel) {
    engine::Engine& e = panel->engine();
    DibujosLogros::Registrar();
    e.CreateObject("SonidoEfectoLogro")->AddComponent<engine::AudioSource>()->clip =
        engine::SoundLibrary::kAchievement;
    e.CreateObject(EfectoZoomIcono::kSonido)->AddComponent<engine::AudioSource>()->clip =
        engine::SoundLibrary::kImpact;
    auto* gestor = e.CreateObject("GestionadorMensajesLogros")->AddComponent<GestionadorMensajesLogros>();
    gestor->icono_logro =
        KitMenus::Imagen(panel, "ImagenLogro", DibujosLogros::kRutaVacio, {0.5f, 0.5f}, {0, 90}, {260, 260});
    gestor->icono_logro->raycastTarget = false;
    gestor->icono_logro->gameObject().AddComponent<EfectoAparicionLogro>();
    // From two and a half times its size down to its own in about half a second.
    auto* zoom = gestor->icono_logro->gameObject().AddComponent<EfectoZoomIcono>();
    zoom->icono = gestor->icono_logro;
    zoom->multiplicador_inicial = 2.5f;
    zoom->smooth = 780.0f;
    gestor->texto_logro = KitMenus::Texto(panel, "TituloLogro", "", 40, {0.5f, 0.5f}, {0, -110}, {980, 110},
                                          engine::Text::Align::MiddleCenter, KitMenus::kResalte);
    gestor->texto_logro->bold = true;
    if (engine::GameObject* cerrar = panel->Find("CerrarPaneles"))
        gestor->boton_cerrar_mensaje_logro = cerrar->GetComponent<engine::Button>();
    return gestor;
}
