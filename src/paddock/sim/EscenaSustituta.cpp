#include "sim/EscenaSustituta.h"

#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "race_ui/Utilidades.h"
#include "scenes/KitMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoJuego.h"

namespace {
constexpr const char* kMenuPrincipal = "EscenaMenuPrincipal";
constexpr const char* kIntersticial = "EscenaIntermediaIntersticial";
constexpr float kEsperaIntersticial = 2.0f;
}  // namespace

void EscenaSustituta::RegistrarAusentes(engine::Engine& engine) {
    if (!engine.HasScene(kMenuPrincipal)) engine.RegisterScene(kMenuPrincipal, ConstruirMenuPrincipal);
    if (!engine.HasScene(kIntersticial)) engine.RegisterScene(kIntersticial, ConstruirIntersticial);
}

void EscenaSustituta::ConstruirMenuPrincipal(engine::Engine& e) {
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::titulo_menu_equipo, false});
    auto* menu = e.CreateObject("LogicaEscenaMenuInicio")->AddComponent<EscenaSustituta>();
    KitMenus::Boton(marco.gui_escena, "BotonEscenaCampeonato", TextoJuego::boton_continuar_mundial, {0.5f, 0.5f},
                    {0, 0}, {480, 100}, [menu] { menu->BotonEscenaCampeonato(); });
}

void EscenaSustituta::ConstruirIntersticial(engine::Engine& e) {
    e.CreateObject("GestionIntersticial")->AddComponent<EscenaSustituta>()->tipo = Tipo::intersticial;
}

void EscenaSustituta::Awake() {
    if (tipo == Tipo::menu_principal) DatosGenerales::venimos_de_configuracion_coche = false;
}

void EscenaSustituta::Start() {
    if (tipo == Tipo::intersticial) StartRoutine(Esperar());
}

void EscenaSustituta::BotonEscenaCampeonato() {
    engine::AudioSource* click = nullptr;
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion")) click = o->GetComponent<engine::AudioSource>();
    Utilidades::ActivarSonido(click);
    DatosGenerales::modo = TipoModo::carrera;
    StartRoutine(Utilidades::CargarEscena("EscenaPreviaPartida", click ? click->clipLength() : 0.0f));
}

engine::Routine EscenaSustituta::Esperar() {
    engine::Engine::Get().clock().SetTimeScale(1.0f);
    co_await engine::WaitSeconds{kEsperaIntersticial};
    engine::Engine::Get().LoadScene(DatosGenerales::venimos_de_configuracion_coche ? kMenuPrincipal
                                                                                    : "EscenaResultadoPartida");
}
