#include "scenes/EscenaJuego.h"

#include "effects/ColoresCarroceriaCoches.h"
#include "platform/AudioSource.h"
#include "platform/GamepadKeys.h"
#include "platform/KeyBindings.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MaterialLibrary.h"
#include "platform/ParticleEmitter.h"
#include "race/ClimaCarrera.h"
#include "race/ControlCocheUsuario.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race/ModificadorVelocidadVehiculos.h"
#include "race/VecindadCoches.h"
#include "race_ui/CarrilesMando.h"
#include "race_ui/ConstructorGUICarrera.h"
#include "scenes/AdornosEscenaCarrera.h"
#include "scenes/AvisoCircuitoNoCargado.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/PanelGuardadoFallido.h"
#include "scenes/PlantillasCoches.h"
#include "scenes/ReproductorRepeticion.h"
#include "scenes/Utilidades.h"
#include "scenes/VestidoEscenaCarrera.h"
#include "texts/TextoJuego.h"
#include "track/CargadorCircuito.h"

namespace {
using engine::Color;

// Editor palettes of the liveries, eight per car.
const std::vector<Color> kPaleta0 = {Color::FromRgb(200, 30, 30),   Color::FromRgb(20, 60, 170),
                                     Color::FromRgb(240, 240, 240), Color::FromRgb(250, 140, 0),
                                     Color::FromRgb(0, 130, 90),    Color::FromRgb(240, 200, 0),
                                     Color::FromRgb(30, 30, 30),    Color::FromRgb(120, 190, 230)};
const std::vector<Color> kPaleta1 = {Color::FromRgb(230, 230, 230), Color::FromRgb(170, 20, 40),
                                     Color::FromRgb(10, 40, 110),   Color::FromRgb(60, 60, 60),
                                     Color::FromRgb(0, 110, 60),    Color::FromRgb(230, 120, 0),
                                     Color::FromRgb(200, 170, 0),   Color::FromRgb(90, 30, 120)};
const std::vector<Color> kPaleta2 = {Color::FromRgb(210, 0, 20),    Color::FromRgb(0, 40, 120),
                                     Color::FromRgb(0, 150, 140),   Color::FromRgb(255, 130, 0),
                                     Color::FromRgb(20, 20, 20),    Color::FromRgb(0, 90, 60),
                                     Color::FromRgb(230, 230, 230), Color::FromRgb(60, 110, 200)};

// The computer liveries are shared materials tinted from the palettes.
void RegistrarMaterialesIA() {
    const char* carpetas[3] = {"MaterialesIA/MaterialIA_", "MaterialesIA_Lemans/MaterialIA_",
                               "MaterialesIA_F1_2022/MaterialIA_"};
    const std::vector<Color>* paletas[3] = {&kPaleta0, &kPaleta1, &kPaleta2};
    for (int c = 0; c < 3; ++c)
        for (std::size_t k = 0; k < paletas[c]->size(); ++k)
            engine::MaterialLibrary::Get(carpetas[c] + std::to_string(k))->color = (*paletas[c])[k];
}

void ConstruirLibreas(engine::Engine& engine) {
    engine::GameObject* o = engine.CreateObject("ColoresCarroceriaCoches");
    auto* colores = o->AddComponent<ColoresCarroceriaCoches>();
    colores->array_colores_0 = kPaleta0;
    colores->array_colores_1 = kPaleta1;
    colores->array_colores_2 = kPaleta2;
    RegistrarMaterialesIA();
}

// The skid of the player's car in an incident (played and stopped by its EfectoImpacto).
void ConstruirSonidoFrenada(engine::Engine& engine) {
    auto* frenada = engine.CreateObject("SonidoFrenada")->AddComponent<engine::AudioSource>();
    frenada->clip = "Sonidos/Derrape";
    frenada->loop = true;
    frenada->volume = 0.8f;
}

void ConstruirAmbiente(engine::Engine& engine) {
    engine::GameObject* luz = engine.CreateObject("Luz");
    luz->AddComponent<engine::Light>();
    AdornosEscenaCarrera::ConstruirRenderSetting(*luz);
    engine::GameObject* lluvia = engine.CreateObject("ParticulasLluvia");
    lluvia->transform().localPosition = {0.0f, 25.0f, 0.0f};
    auto* gotas = lluvia->AddComponent<engine::ParticleEmitter>();
    gotas->rate = 400.0f;
    gotas->maxParticles = 1500;
    gotas->lifetime = 1.2f;
    gotas->startSize = gotas->endSize = 0.06f;
    gotas->startColor = Color::FromRgb(180, 190, 210, 150);
    gotas->endColor = Color::FromRgb(180, 190, 210, 90);
    gotas->velocity = {0.0f, -22.0f, 0.0f};
    gotas->emitBox = {60.0f, 1.0f, 60.0f};
    gotas->stretch = 0.04f;
}

void AsignarPlantillas(InstanciadorPlayers& registro) {
    registro.plantilla_player_coche_0 = PlantillasCoches::Player(0);
    registro.plantilla_ia_coche_0 = PlantillasCoches::IA(0);
    registro.plantilla_player_coche_1 = PlantillasCoches::Player(1);
    registro.plantilla_ia_coche_1 = PlantillasCoches::IA(1);
    registro.plantilla_player_coche_2 = PlantillasCoches::Player(2);
    registro.plantilla_ia_coche_2 = PlantillasCoches::IA(2);
}

// Five seconds after the result of a race or training run is stored, the break scene takes over
// (a replay goes back on its own).
void EnlazarSalida(GameLogic& game_logic) {
    if (ReproductorRepeticion::Activa()) return;
    game_logic.carrera_cerrada.Suscribir([&game_logic] {
        game_logic.StartRoutine(Utilidades::CargarEscena("EscenaIntermediaIntersticial", 5.0f));
    });
}

// A result the disk refused keeps the race on, under the failed save notice, until it is written
// or the player quits.
void EnlazarGuardadoFallido(engine::Engine& engine, GameLogic& game_logic) {
    engine::GameObject* lienzo = engine.Find("CanvasCarrera");
    if (!lienzo) return;
    PanelGuardadoFallido* aviso =
        PanelGuardadoFallido::Construir(lienzo, TextoJuego::consejo_guardado_carrera,
                                        [&game_logic] { return game_logic.ReintentarGuardado(); });
    game_logic.guardado_fallido.Suscribir([aviso](const std::string& error) { aviso->Mostrar(error); });
}
}  // namespace

std::string EscenaJuego::NombreEscena(int n) {
    return "EscenaJuego_" + std::to_string(n);
}

bool EscenaJuego::Construir(engine::Engine& engine, int n) {
    // Without its circuit a race scene has nothing to race on: it says so, and why, instead.
    std::string error;
    if (!CargadorCircuito::CargarEscena(engine, n, {}, &error)) {
        AvisoCircuitoNoCargado::Construir(engine, error);
        return false;
    }
    // Every way into a race (the pre-race scene, a scene opened by name, the tools) runs the laps
    // of this scene's circuit.
    ConstruirDisposicionCarrera(engine)->GetComponent<GameLogic>()->escena_carrera = n;
    VestidoEscenaCarrera::Vestir(engine, n);
    return true;
}

void EscenaJuego::RegistrarEscenas(engine::Engine& engine) {
    for (int n = 0; n < kNumeroEscenas; ++n)
        engine.RegisterScene(NombreEscena(n), [n](engine::Engine& e) {
            // A replay starts the race from its recording; otherwise the race may be recorded.
            ReproductorRepeticion::EmpezarCarrera(e, NombreEscena(n));
            GrabadoraRepeticion::EmpezarCarrera(e, NombreEscena(n));
            Construir(e, n);
            ReproductorRepeticion::VincularCarrera(e);
            GrabadoraRepeticion::VincularCarrera(e);
        });
}

engine::GameObject* EscenaJuego::ConstruirDisposicionCarrera(engine::Engine& engine) {
    ConstruirLibreas(engine);
    ConstruirAmbiente(engine);
    ConstruirSonidoFrenada(engine);
    engine::GameObject* logica = engine.CreateObject("GameLogic");
    auto* game_logic = logica->AddComponent<GameLogic>();
    auto* registro = logica->AddComponent<InstanciadorPlayers>();
    AsignarPlantillas(*registro);
    logica->AddComponent<VecindadCoches>()->script_instanciador_players = registro;
    auto* salida = logica->AddComponent<GestionadorSalida>();
    auto* velocidades = logica->AddComponent<ModificadorVelocidadVehiculos>();
    auto* clima = logica->AddComponent<ClimaCarrera>();
    velocidades->script_clima_carrera = clima;
    auto* control = logica->AddComponent<ControlCocheUsuario>();
    control->script_instanciador_players = registro;
    logica->AddComponent<CarrilesMando>()->script_control_coche_usuario = control;
    auto* cronometro = logica->AddComponent<Cronometro>();
    game_logic->script_cronometro = cronometro;
    game_logic->script_gestionador_salida = salida;
    game_logic->script_instanciador_players = registro;
    game_logic->resultado_por_liquidar = LiquidacionCarrera::CarreraCampeonatoEnJuego();
    EnlazarSalida(*game_logic);
    ConstructorGUICarrera::Construir(*logica);
    EnlazarGuardadoFallido(engine, *game_logic);
    AsignarTeclas();
    return logica;
}

void EscenaJuego::AsignarTeclas() {
    // Keyboard shortcuts of the window: 1, 2, 3 the lanes as the buttons stand, P the pit call;
    // Escape closes whatever panel or menu is open, and otherwise pauses.
    const std::string lienzo = "CanvasCarrera/";
    engine::KeyBindings::Bind("1", lienzo + "Controles/BotonCarrilInterior");
    engine::KeyBindings::Bind("2", lienzo + "Controles/BotonCarrilCentral");
    engine::KeyBindings::Bind("3", lienzo + "Controles/BotonCarrilExterior");
    engine::KeyBindings::Bind("P", lienzo + "Controles/BotonBoxes");
    // + and - step the race speed up and down (End, read by the skip itself, skips to the result).
    for (const char* tecla : {"+", "=", "Keypad +"})
        engine::KeyBindings::Bind(tecla, lienzo + "HUD/BotonSubirVelocidadCarrera");
    for (const char* tecla : {"-", "Keypad -"})
        engine::KeyBindings::Bind(tecla, lienzo + "HUD/BotonBajarVelocidadCarrera");
    for (int i = 0; i <= 4; ++i)
        engine::KeyBindings::Bind("Escape",
                                  lienzo + "Menus/PanelInformacion_" + std::to_string(i) + "/BotonCerrar");
    for (const char* menu :
         {"MenuEstrategiaNeumaticos", "MenuEstrategiaConduccion", "MenuAjustesCoche", "MenuEstadoCoche"})
        engine::KeyBindings::Bind("Escape", lienzo + "Menus/" + menu + "/BotonCerrar");
    engine::KeyBindings::Bind("Escape", lienzo + "Menus/MenuPausa/BotonContinuar");
    engine::KeyBindings::Bind("Escape", lienzo + "HUD/BotonPausa");
    AsignarMando(lienzo);
}

void EscenaJuego::AsignarMando(const std::string& lienzo) {
    // A game controller: X the pit call, Start pauses and resumes, the triggers step the race speed
    // down and up (the shoulders change lane through CarrilesMando; A, B and the d-pad work the
    // menus as Enter, Escape and Tab do).
    namespace pad = engine::gamepad_keys;
    engine::KeyBindings::Bind(pad::kX, lienzo + "Controles/BotonBoxes");
    engine::KeyBindings::Bind(pad::kStart, lienzo + "Menus/MenuPausa/BotonContinuar");
    engine::KeyBindings::Bind(pad::kStart, lienzo + "HUD/BotonPausa");
    engine::KeyBindings::Bind(pad::kLeftTrigger, lienzo + "HUD/BotonBajarVelocidadCarrera");
    engine::KeyBindings::Bind(pad::kRightTrigger, lienzo + "HUD/BotonSubirVelocidadCarrera");
}
