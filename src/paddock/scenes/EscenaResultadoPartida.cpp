#include "scenes/EscenaResultadoPartida.h"

#include <functional>
#include <string>
#include <tuple>

#include "achievements/GestionLogrosDesbloqueados.h"
#include "art/IconosCampeonato.h"
#include "art/IconosCarrera.h"
#include "art/KitInterfaz.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/KeyBindings.h"
#include "scenes/LogicaEscenaResultadoEtapa.h"
#include "texts/TextoEscenaResultadoPartida.h"
#include "texts/TextoJuego.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitInterfaz;
using R = LogicaEscenaResultadoEtapa;

constexpr Vec2 kCentro{0.5f, 0.5f};
constexpr Vec2 kArriba{0.5f, 1.0f};
constexpr Vec2 kAbajo{0.5f, 0.0f};
constexpr Vec2 kArribaIzquierda{0.0f, 1.0f};
const Color kFondo = Color::FromRgb(12, 18, 28, 255);
const Color kOro = Color::FromRgb(255, 200, 40);
const Color kGris = Color::FromRgb(120, 126, 138);
const std::string kLienzo = "GUIEscena";

engine::Button* Boton(engine::Engine& e, GameObject* padre, const std::string& nombre, const std::string& etiqueta,
                      Vec2 ancla, Vec2 posicion, Vec2 tamano, std::function<void()> accion,
                      Color color = K::kBoton) {
    engine::Button* b = K::Boton(e, padre, nombre, etiqueta, ancla, posicion, tamano, color);
    b->AddListener(std::move(accion));
    return b;
}

// One line of a money or race table: its label (set by the text binder) on the left, the value
// (set by the scene) on the right.
Text* Fila(engine::Engine& e, GameObject* panel, const std::string& nombre, Text*& etiqueta, float y,
           float ancho) {
    etiqueta = K::Texto(e, panel, "Titulo" + nombre, "", 28, kArribaIzquierda, {30, y}, {ancho * 0.62f, 46});
    Text* valor = K::Texto(e, panel, nombre, "", 30, {1.0f, 1.0f}, {-30, y}, {ancho * 0.36f, 46},
                           Text::Align::MiddleRight);
    valor->bold = true;
    return valor;
}

void ConstruirBarraSuperior(engine::Engine& e, GameObject* lienzo, R& logica) {
    GameObject* barra = K::Panel(e, lienzo, "BarraSuperior", kArriba, {0, 0}, {1920, 110}, K::kPanel);
    logica.barra_superior = barra;
    // On this screen the bar's back and home buttons are inert: the way on is Continue.
    for (auto [nombre, texto, x] : {std::tuple{"CodigoBotonAtras", &TextoJuego::boton_atras, 30.0f},
                                    std::tuple{"CodigoBotonMenuPrincipal", &TextoJuego::boton_menu_principal, 290.0f}})
        K::Boton(e, barra, nombre, *texto, {0.0f, 0.5f}, {x, 0}, {240, 76}, kGris)->interactable = false;
    logica.guitext_dinero =
        K::Texto(e, barra, "Dinero", "", 44, {1.0f, 0.5f}, {-40, 0}, {420, 80}, Text::Align::MiddleRight);
    logica.guitext_dinero->bold = true;
}

void ConstruirResultado(engine::Engine& e, GameObject* lienzo, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* panel = e.CreateObject("MenuPrincipal", lienzo);
    panel->AddComponent<engine::RectTransform>()->Stretch(0, 120, 0, 110);
    logica.menu_principal = panel;

    GameObject* carrera = K::Panel(e, panel, "Carrera", {0.0f, 1.0f}, {60, -40}, {760, 640});
    logica.guitext_valor_cabecera_etapa_mundial =
        K::Texto(e, carrera, "ValorCabeceraEtapaMundial", "", 40, kArriba, {0, -30}, {720, 60},
                 Text::Align::MiddleCenter);
    logica.guitext_valor_cabecera_etapa_mundial->bold = true;
    logica.icono_piloto = K::Icono(e, carrera, "IconoPiloto", "", kArribaIzquierda, {40, -110}, 150);
    logica.guitext_valor_posicion_grande =
        K::Texto(e, carrera, "ValorPosicionGrande", "", 150, kArriba, {90, -100}, {460, 180}, Text::Align::MiddleCenter);
    logica.guitext_valor_posicion_grande->color = K::kAcento;
    logica.guitext_valor_posicion_grande->bold = true;
    float ancho = 760;
    logica.guitext_valor_etapa_mundial = Fila(e, carrera, "ValorEtapaMundial", textos.guitext_etapa, -300, ancho);
    logica.guitext_valor_posicion = Fila(e, carrera, "ValorPosicion", textos.guitext_posicion, -350, ancho);
    logica.guitext_valor_tiempo_etapa_mundial =
        Fila(e, carrera, "ValorTiempoEtapaMundial", textos.guitext_tiempo, -400, ancho);
    logica.guitext_valor_puntos = Fila(e, carrera, "ValorPuntos", textos.guitext_puntuacion, -450, ancho);
    logica.guitext_valor_experiencia =
        K::Texto(e, carrera, "ValorExperiencia", "", 40, kArriba, {0, -540}, {700, 60}, Text::Align::MiddleCenter);
    logica.guitext_valor_experiencia->color = Color::FromRgb(120, 220, 140);
    logica.guitext_valor_experiencia->bold = true;
    for (int p = 0; p < 9; ++p) logica.array_texturas_pilotos.push_back("Iconos/Coche_0");

    GameObject* dinero = K::Panel(e, panel, "Dinero", {1.0f, 1.0f}, {-60, -40}, {960, 640});
    float w = 960;
    logica.guitext_valor_dinero_etapa_completada =
        Fila(e, dinero, "ValorDineroEtapaCompletada", textos.guitext_dinero_etapa_completada, -50, w);
    logica.guitext_valor_dinero_objetivo_patrocinador =
        Fila(e, dinero, "ValorDineroObjetivoPatrocinador", textos.guitext_dinero_objetivo_patrocinador, -110, w);
    logica.guitext_valor_dinero_etapa_por_posicion =
        Fila(e, dinero, "ValorDineroEtapaPorPosicion", textos.guitext_dinero_etapa_por_posicion, -170, w);
    logica.guitext_valor_dinero_campeonato_ganado =
        Fila(e, dinero, "ValorDineroCampeonatoGanado", textos.guitext_dinero_campeonato_ganado, -230, w);
    logica.guitext_valor_gastos_equipo = Fila(e, dinero, "ValorGastosEquipo", textos.guitext_gastos_equipo, -320, w);
    logica.guitext_valor_gastos_piloto = Fila(e, dinero, "ValorGastosPiloto", textos.guitext_gastos_piloto, -380, w);
    K::Panel(e, dinero, "Linea", kArriba, {0, -450}, {900, 4}, K::kAcento);
    logica.guitext_valor_dinero_conseguido_etapa =
        Fila(e, dinero, "ValorDineroConseguidoEtapa", textos.guitext_dinero_conseguido_etapa, -490, w);
    logica.guitext_valor_dinero_conseguido_etapa->color = K::kAcento;
    logica.guitext_valor_dinero_conseguido_etapa->fontSize = 40;
}

void ConstruirBarraInferior(engine::Engine& e, GameObject* lienzo, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* barra = K::Panel(e, lienzo, "BarraInferior", kAbajo, {0, 0}, {1920, 120}, K::kPanel);
    logica.barra_inferior = barra;
    R* l = &logica;
    auto* continuar = Boton(e, barra, "BotonContinuar", "", {1.0f, 0.5f}, {-40, 0}, {360, 86},
                            [l] { l->BotonContinuar(); }, K::kAcento);
    textos.guitext_boton_continuar = continuar->gameObject().Find("Texto")->GetComponent<Text>();
}

GameObject* PanelOculto(engine::Engine& e, GameObject* lienzo, const std::string& nombre, Vec2 tamano) {
    GameObject* panel = K::Panel(e, lienzo, nombre, kCentro, {0, 40}, tamano, Color::FromRgb(14, 18, 26, 240));
    panel->SetActive(false);
    return panel;
}

void ConstruirFinalCampeonato(engine::Engine& e, GameObject* lienzo, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* panel = PanelOculto(e, lienzo, "MenuFinalCampeonato", {1300, 700});
    logica.menu_final_campeonato = panel;
    auto* ganado = K::Icono(e, panel, "IconoCampeonatoGanado", IconosCampeonato::kCopa, kArriba, {0, -60}, 200);
    ganado->color = kOro;
    logica.icono_campeonato_ganado = &ganado->gameObject();
    auto* no_ganado = K::Icono(e, panel, "IconoCampeonatoNoGanado", IconosCampeonato::kCopa, kArriba, {0, -60}, 200);
    no_ganado->color = kGris;
    logica.icono_campeonato_no_ganado = &no_ganado->gameObject();
    logica.guitex_informacion_final_campeonato =
        K::Texto(e, panel, "InformacionFinalCampeonato", "", 34, kCentro, {0, 20}, {1200, 120},
                 Text::Align::MiddleCenter);
    float w = 1000;
    GameObject* filas = e.CreateObject("Recompensas", panel);
    filas->AddComponent<engine::RectTransform>()->Place(kAbajo, {0, 60}, {w, 200}, kAbajo);
    logica.guitext_valor_recompensa_campeonato_finalizado =
        Fila(e, filas, "ValorRecompensaCampeonatoFinalizado", textos.guitext_titulo_recompensa_finalizacion_campeonato,
             -40, w);
    logica.guitext_valor_recompensa_campeonato_ganado = Fila(
        e, filas, "ValorRecompensaCampeonatoGanado", textos.guitext_titulo_recompensa_ganador_campeonato, -110, w);
}

void ConstruirLogros(engine::Engine& e, GameObject* lienzo, R& logica) {
    GameObject* panel = PanelOculto(e, lienzo, "PanelLogroConseguido", {1100, 760});
    logica.panel_logro_conseguido = panel;
    K::Icono(e, panel, "IconoLogro", IconosCampeonato::kCopa, kArriba, {0, -50}, 180)->color = kOro;
    logica.guitext_logros_conseguidos =
        K::Texto(e, panel, "TextoLogros", "", 34, kCentro, {0, -20}, {1000, 360}, Text::Align::MiddleCenter);
    logica.guitext_logros_conseguidos->bold = true;
    R* l = &logica;
    Boton(e, panel, "CerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 40}, {300, 80}, [l] { l->CerrarPaneles(); });
}

void ConstruirEntrenamiento(engine::Engine& e, GameObject* lienzo, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* panel = PanelOculto(e, lienzo, "MenuEntrenamiento", {1300, 700});
    logica.menu_entrenamiento = panel;
    logica.guitex_valor_cabecera_listado_entrenamiento =
        K::Texto(e, panel, "ValorCabeceraListadoEntrenamiento", "", 40, kArriba, {0, -40}, {1200, 60},
                 Text::Align::MiddleCenter);
    textos.guitext_vuelta = K::Texto(e, panel, "Vuelta", "", 28, kArribaIzquierda, {60, -120}, {300, 44});
    textos.guitext_tiempo_vuelta = K::Texto(e, panel, "TiempoVuelta", "", 28, kArribaIzquierda, {380, -120}, {300, 44});
}

void AsignarTeclas() {
    engine::KeyBindings::Bind("Escape", kLienzo + "/PanelLogroConseguido/CerrarPaneles");
    engine::KeyBindings::Bind("Return", kLienzo + "/PanelLogroConseguido/CerrarPaneles");
    engine::KeyBindings::Bind("Return", kLienzo + "/BarraInferior/BotonContinuar");
}
}  // namespace

void EscenaResultadoPartida::Construir(engine::Engine& e) {
    IconosCarrera::Registrar();
    IconosCampeonato::Registrar();
    auto* click = e.CreateObject("SonidoPulsacion")->AddComponent<engine::AudioSource>();
    click->clip = "Sonidos/Pulsacion";
    GameObject* lienzo = K::Lienzo(e, kLienzo);
    K::Panel(e, lienzo, "Fondo", kCentro, {0, 0}, {1920, 1080}, kFondo);
    GameObject* control = e.CreateObject("LogicaEscenaResultadoEtapa");
    auto* textos = control->AddComponent<TextoEscenaResultadoPartida>();
    auto* logros = control->AddComponent<GestionLogrosDesbloqueados>();
    auto* logica = control->AddComponent<LogicaEscenaResultadoEtapa>();
    logica->script_gestion_logros_desbloqueados = logros;
    ConstruirBarraSuperior(e, lienzo, *logica);
    ConstruirResultado(e, lienzo, *logica, *textos);
    ConstruirBarraInferior(e, lienzo, *logica, *textos);
    ConstruirFinalCampeonato(e, lienzo, *logica, *textos);
    ConstruirLogros(e, lienzo, *logica);
    ConstruirEntrenamiento(e, lienzo, *logica, *textos);
    AsignarTeclas();
}
