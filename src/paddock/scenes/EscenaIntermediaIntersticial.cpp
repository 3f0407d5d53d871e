#include "scenes/EscenaIntermediaIntersticial.h"

#include "art/KitInterfaz.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "scenes/KitMenus.h"
#include "texts/TextoJuego.h"

void EscenaIntermediaIntersticial::Start() {
    engine::Engine& e = engine::Engine::Get();
    e.clock().SetTimeScale(1.0f);
    e.audio().masterVolume = 1.0f;
    StartRoutine(Continuar());
}

engine::Routine EscenaIntermediaIntersticial::Continuar() {
    co_await engine::WaitSeconds{espera};
    engine::Engine::Get().LoadScene(
        DatosGenerales::venimos_de_configuracion_coche ? "EscenaMenuPrincipal" : "EscenaResultadoPartida");
}

void EscenaIntermediaIntersticial::Construir(engine::Engine& e) {
    engine::GameObject* lienzo = KitInterfaz::Lienzo(e, "CanvasIntermedio");
    lienzo->AddComponent<EscenaIntermediaIntersticial>();
    auto* fondo = lienzo->AddComponent<engine::Image>();
    fondo->color = engine::Color::FromRgb(12, 18, 30);
    KitMenus::Texto(lienzo, "Cargando", TextoJuego::cargando, 44, {0.5f, 0.5f}, {0, 0}, {800, 80},
                    engine::Text::Align::MiddleCenter, KitMenus::kApagado);
}
