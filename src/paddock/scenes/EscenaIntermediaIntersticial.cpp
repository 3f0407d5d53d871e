#include "scenes/EscenaIntermediaIntersticial.h"

#include <string>

#include "art/IconosJuego.h"
#include "art/KitInterfaz.h"
#include "career/DatosGenerales.h"
#include "effects/EfectoAnimacionSprite.h"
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
    // A ring of dots under the text goes round while the next scene is on its way.
    IconosJuego::RegistrarCargando();
    engine::Image* espera_icono = KitMenus::Imagen(lienzo, "IconoEspera", "Iconos/Cargando_0", {0.5f, 0.5f},
                                                   {0, -110}, {96, 96}, KitMenus::kApagado);
    auto* giro = espera_icono->gameObject().AddComponent<EfectoAnimacionSprite>();
    for (int k = 0; k < IconosJuego::kFotogramasCargando; ++k)
        giro->array_texturas.push_back("Iconos/Cargando_" + std::to_string(k));
    giro->retardo_animacion = 0.1f;
}
