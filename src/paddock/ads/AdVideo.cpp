#include "ads/AdVideo.h"

#include <cmath>

#include "ads/GestionadorRecompensaVideo.h"
#include "ads/TextosPublicidad.h"
#include "art/KitInterfaz.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"

using K = KitMenus;
using T = TextosPublicidad;

void AdVideo::ShowRewardBasedVideo(GestionadorRecompensaVideo& solicitante) {
    if (reproduciendo() || !carrete) return;
    solicitante_ = &solicitante;
    carrete->SetActive(true);
    if (boton_saltar) boton_saltar->SetActive(false);
    rutina_ = StartRoutine(Reproducir());
}

void AdVideo::BotonSaltarVideo() {
    if (reproduciendo() && boton_saltar && boton_saltar->activeSelf()) Terminar();
}

engine::Routine AdVideo::Reproducir() {
    // In quarter seconds, counted whole so the steps do not drift.
    for (int cuarto = 0; 0.25f * static_cast<float>(cuarto) < duracion; ++cuarto) {
        float t = 0.25f * static_cast<float>(cuarto);
        if (guitext_cuenta) guitext_cuenta->text = std::to_string(static_cast<int>(std::ceil(duracion - t)));
        if (boton_saltar && t >= saltable_desde) boton_saltar->SetActive(true);
        co_await engine::WaitSeconds{0.25f};
    }
    Terminar();
}

void AdVideo::Terminar() {
    GestionadorRecompensaVideo* solicitante = solicitante_;
    solicitante_ = nullptr;
    if (rutina_) engine::Engine::Get().routines().Stop(rutina_);
    rutina_ = {};
    carrete->SetActive(false);
    if (solicitante && solicitante->gameObject().activeInHierarchy())
        solicitante->StartRoutine(solicitante->Recompensar());
}

AdVideo* AdVideo::Construir(engine::Engine& e) {
    engine::GameObject* lienzo = KitInterfaz::Lienzo(e, kObjeto, 1050);
    auto* video = lienzo->AddComponent<AdVideo>();
    video->carrete = e.CreateObject("Carrete", lienzo);
    video->carrete->AddComponent<engine::RectTransform>()->Stretch();
    using anclas::kCentro;
    K::Imagen(video->carrete, "Fondo", "", kCentro, {0, 0}, {1920, 1080}, engine::Color::FromRgb(10, 14, 24));
    engine::GameObject* panel = K::Panel(video->carrete, "PanelPatrocinador", kCentro, {0, 40}, {1200, 560},
                                         T::Texto("Patrocinador del equipo", "Team sponsor"));
    K::Texto(panel, "Marca", "PADDOCK  LUBRICANTES", 64, kCentro, {0, 20}, {1100, 140},
             engine::Text::Align::MiddleCenter, K::kResalte)
        ->bold = true;
    K::Texto(panel, "Lema", T::Texto("Menos roce, más vueltas.", "Less friction, more laps."), 40, kCentro,
             {0, -100}, {1100, 80}, engine::Text::Align::MiddleCenter);
    video->guitext_cuenta = K::Texto(video->carrete, "Cuenta", "", 40, {1.0f, 1.0f}, {-60, -50}, {120, 80},
                                     engine::Text::Align::MiddleCenter);
    video->boton_saltar =
        &K::Boton(video->carrete, "BotonSaltarVideo", T::Texto("Saltar", "Skip"), {1.0f, 0.0f}, {-60, 60},
                  {300, 100}, [video] { video->BotonSaltarVideo(); })
             ->gameObject();
    video->carrete->SetActive(false);
    return video;
}
