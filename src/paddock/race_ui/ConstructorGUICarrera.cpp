#include "race_ui/ConstructorGUICarrera.h"

#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "race/ClimaCarrera.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/ConstructorAjustesCarrera.h"
#include "race_ui/ConstructorHUDCarrera.h"
#include "race_ui/ConstructorMenusCarrera.h"
#include "race_ui/ConstructorTextosCarrera.h"
#include "race_ui/ConstructorVelocidadCarrera.h"
#include "race_ui/ControlCamara.h"
#include "race_ui/EtiquetasFijasCarrera.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorHUDPlayer.h"
#include "race_ui/GestionadorRendimientoJuego.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/IndicadoresMinimapa.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MensajesCarrera.h"
#include "race_ui/MenuAbandonarEtapa.h"
#include "race_ui/MenuAjustesCoche.h"
#include "race_ui/MenuEstadoCoche.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "race_ui/MiniMap.h"
#include "race_ui/ObjetivosCamaraExterior.h"
#include "race_ui/SonidoCochePlayer.h"

namespace {

using engine::GameObject;

engine::AudioSource* Sonido(GameObject* padre, const char* nombre, const char* clip, bool bucle,
                            float volumen, bool al_empezar = false) {
    GameObject* o = engine::Engine::Get().CreateObject(nombre, padre);
    auto* s = o->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = bucle;
    s->volume = volumen;
    s->playOnAwake = al_empezar;
    return s;
}

// The race's sound sources; the squeal, ambience and wind play as configured here.
GestionadorSonido* ConstruirSonidos() {
    GameObject* sonidos = engine::Engine::Get().CreateObject("Sonidos");
    Sonido(sonidos, "SonidoPulsacion", "Sonidos/Pulsacion", false, 1.0f);
    Sonido(sonidos, "SonidoEfectoMensaje", "Sonidos/Mensaje", false, 1.0f);
    auto* gestor = sonidos->AddComponent<GestionadorSonido>();
    gestor->sonido_salida = Sonido(sonidos, "SonidoSalida", "Sonidos/Semaforo", true, 0.8f);
    gestor->sonido_motor_player = Sonido(sonidos, "SonidoMotorPlayer", "Sonidos/Motor", true, 0.7f);
    gestor->sonido_derrape_player = Sonido(sonidos, "SonidoDerrapePlayer", "Sonidos/Derrape", true, 0.0f);
    gestor->sonido_coches_fondo = Sonido(sonidos, "SonidoCochesFondo", "Sonidos/CochesFondo", true, 0.5f);
    gestor->sonido_ambiente_0 = Sonido(sonidos, "SonidoAmbiente_0", "Sonidos/Ambiente0", true, 0.35f, true);
    gestor->sonido_ambiente_1 = Sonido(sonidos, "SonidoAmbiente_1", "Sonidos/Ambiente1", true, 0.25f, true);
    gestor->sonido_viento = Sonido(sonidos, "SonidoViento", "Sonidos/Viento", true, 0.25f, true);
    sonidos->AddComponent<SonidoCochePlayer>();
    return gestor;
}

// The chase camera (targets first, so it starts on them) and the minimap camera.
void ConstruirCamaras() {
    engine::Engine& e = engine::Engine::Get();
    GameObject* exterior = e.CreateObject("CamaraExterior");
    exterior->tag = "MainCamera";
    auto* camara = exterior->AddComponent<engine::Camera>();
    camara->cullingMask &= ~engine::Camera::LayerBit(MiniMap::kLayerMinimapa);
    camara->farClipPlane = 2000.0f;
    exterior->AddComponent<ObjetivosCamaraExterior>();
    auto* persecucion = exterior->AddComponent<engine::ChaseCamera>();
    persecucion->heightDamping = 2.0f;
    persecucion->rotationDamping = 3.0f;
    persecucion->lookHeight = 1.0f;

    GameObject* minimapa = e.CreateObject("CamaraMinimapa");
    auto* vista = minimapa->AddComponent<engine::Camera>();
    vista->depth = 1.0f;
    vista->clearFlags = engine::Camera::Clear::SolidColor;
    vista->backgroundColor = engine::Color::FromRgb(20, 26, 34, 255);
    minimapa->AddComponent<MiniMap>()->camara = vista;
    minimapa->AddComponent<IndicadoresMinimapa>();
}

// Logic of the menus and warnings sits on the always-shown canvas root, so that it starts with
// the scene whether or not its panel is open.
GameObject* ConstruirCanvas() {
    GameObject* raiz = engine::Engine::Get().CreateObject("CanvasCarrera");
    raiz->AddComponent<engine::Canvas>();
    raiz->AddComponent<engine::RectTransform>()->Stretch();
    raiz->AddComponent<GestionadorHUDPlayer>();
    raiz->AddComponent<MensajeCentralInformacion>();
    raiz->AddComponent<MenuAbandonarEtapa>();
    raiz->AddComponent<MenuAjustesCoche>();
    raiz->AddComponent<MenuEstadoCoche>();
    raiz->AddComponent<MenuEstrategiaConduccion>();
    return raiz;
}

void EnlazarCarrera(GameObject& game_logic, GUICarrera& gui) {
    auto* registro = game_logic.GetComponent<InstanciadorPlayers>();
    gui.script_cronometro = game_logic.GetComponent<Cronometro>();
    gui.script_instanciador_players = registro;
    if (auto* rendimiento = game_logic.GetComponent<GestionadorRendimientoJuego>())
        rendimiento->script_instanciador_players = registro;
}

void EnlazarInterfaz(GameObject& raiz, GameObject& game_logic, GUICarrera& gui, GestionadorSonido& sonido) {
    auto* central = raiz.GetComponent<MensajeCentralInformacion>();
    auto* avisos = raiz.GetComponent<GestionadorHUDPlayer>();
    auto* pausa = raiz.GetComponent<MenuAbandonarEtapa>();
    auto* ajustes = raiz.GetComponent<MenuAjustesCoche>();
    auto* logica = game_logic.GetComponent<GameLogic>();
    auto* salida = game_logic.GetComponent<GestionadorSalida>();
    gui.script_mensajes_carrera = game_logic.GetComponent<MensajesCarrera>();
    gui.script_menu_ajustes_coche = ajustes;
    gui.script_menu_estado_coche = raiz.GetComponent<MenuEstadoCoche>();
    central->script_gamelogic = logica;
    central->script_gui_carrera = &gui;
    central->script_gestionador_sonido = &sonido;
    central->script_gestionador_salida = salida;
    avisos->script_mensaje_central_informacion = central;
    avisos->script_gamelogic = logica;
    avisos->script_clima_carrera = game_logic.GetComponent<ClimaCarrera>();
    avisos->script_instanciador_players = game_logic.GetComponent<InstanciadorPlayers>();
    avisos->script_gui_carrera = &gui;
    pausa->script_gamelogic = logica;
    pausa->script_gestionador_sonido = &sonido;
    ajustes->script_instanciador_players = game_logic.GetComponent<InstanciadorPlayers>();
    ajustes->script_gestionador_salida = salida;
    sonido.script_gestionar_salida = salida;
}

}  // namespace

GameObject* ConstructorGUICarrera::Construir(GameObject& game_logic) {
    auto* gui = game_logic.AddComponent<GUICarrera>();
    game_logic.AddComponent<MensajesCarrera>();
    auto* rendimiento = game_logic.AddComponent<GestionadorRendimientoJuego>();
    game_logic.AddComponent<ControlCamara>()->script_gestionador_rendimiento = rendimiento;
    EnlazarCarrera(game_logic, *gui);

    GestionadorSonido* sonido = ConstruirSonidos();
    ConstruirCamaras();
    GameObject* raiz = ConstruirCanvas();
    ConstructorHUDCarrera::Construir(*raiz, game_logic);
    ConstructorMenusCarrera::Construir(*raiz, game_logic);
    ConstructorVelocidadCarrera::Construir(*raiz, game_logic, sonido);
    ConstructorAjustesCarrera::Construir(*raiz, game_logic);
    ConstructorTextosCarrera::Construir(*raiz);
    EnlazarInterfaz(*raiz, game_logic, *gui, *sonido);
    raiz->AddComponent<EtiquetasFijasCarrera>();
    return raiz;
}
