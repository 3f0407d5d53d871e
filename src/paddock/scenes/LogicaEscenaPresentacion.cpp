#include "scenes/LogicaEscenaPresentacion.h"

#include "art/DibujosCarga.h"
#include "art/KitInterfaz.h"
#include "career/DatosGenerales.h"
#include "effects/EfectoAnimacionSprite.h"
#include "effects/GUILoading.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/ExposicionCochesMenu.h"
#include "scenes/KitMenus.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"
#include "texts/TextoTutoriales.h"

void LogicaEscenaPresentacion::Start() {
    StartRoutine(Presentar());
}

engine::Routine LogicaEscenaPresentacion::Presentar() {
    co_await engine::WaitSeconds{espera};
    if (!DatosGenerales::GetIdiomaEstablecido()) {
        co_await Utilidades::CargarEscena("EscenaOpciones", 0.0f);
        co_return;
    }
    // A stored value other than the two languages leaves the one in force.
    int idioma = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    if (idioma == 0 || idioma == 1) {
        TextoJuego::EstablecerIdioma(idioma);
        TextoTutoriales::EstablecerIdioma(idioma);
    }
    // A race whose result was stored but never settled (the game was closed in between) is
    // settled first, through its result, instead of being run again.
    bool pendiente = LiquidacionCarrera::PrepararResultadoPendiente();
    co_await Utilidades::CargarEscena(pendiente ? "EscenaResultadoPartida" : "EscenaMenuPrincipal", 0.0f);
}

// The title over the showroom the main menu opens on: the splash draws the same 3D scene first, so
// the main menu's first frame after it finds everything it draws ready.
void LogicaEscenaPresentacion::Construir(engine::Engine& e) {
    ExposicionCochesMenu::Construir(e);
    engine::GameObject* lienzo = KitInterfaz::Lienzo(e, "CanvasPresentacion");
    lienzo->AddComponent<LogicaEscenaPresentacion>();
    engine::Text* titulo =
        KitMenus::Texto(lienzo, "Titulo", "PADDOCK", 150, {0.5f, 1.0f}, {0, -70}, {1400, 200},
                        engine::Text::Align::MiddleCenter, KitMenus::kResalte);
    titulo->bold = true;
    KitMenus::Imagen(lienzo, "Linea", "", {0.5f, 1.0f}, {0, -272}, {700, 6}, KitMenus::kResalte);
    // The start lights come on one by one while the career loads.
    DibujosCarga::Registrar();
    engine::Image* luces =
        KitMenus::Imagen(lienzo, "AnimacionCarga", DibujosCarga::RutaLuces(0), {0.5f, 0.0f}, {0, 170},
                         {DibujosCarga::kAnchoLuces, DibujosCarga::kAltoLuces});
    luces->raycastTarget = false;
    auto* animacion = luces->gameObject().AddComponent<EfectoAnimacionSprite>();
    for (int k = 0; k <= DibujosCarga::kLuces; ++k)
        animacion->array_texturas.push_back(DibujosCarga::RutaLuces(k));
    animacion->retardo_animacion = 0.3f;
    KitMenus::Texto(lienzo, "Cargando", "", 34, {0.5f, 0.0f}, {0, 90}, {800, 60},
                    engine::Text::Align::MiddleCenter, KitMenus::kApagado)
        ->gameObject()
        .AddComponent<GUILoading>();
}
