#include "scenes/EscenaResultadoPartida.h"

#include <filesystem>
#include <string>

#include "achievements/GestionLogrosDesbloqueados.h"
#include "achievements/GestionadorTrofeosCampeonatoGanado.h"
#include "art/IconosCampeonato.h"
#include "art/IconosCarrera.h"
#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "race_ui/GraficoEntrenamiento.h"
#include "race_ui/GraficosCarrera.h"
#include "scenes/Anclas.h"
#include "scenes/GrabadoraRepeticion.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaResultadoEtapa.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MensajesLogrosResultado.h"
#include "scenes/MenuListadoEntrenamiento.h"
#include "scenes/PanelGrafico.h"
#include "scenes/PanelGuardadoFallido.h"
#include "scenes/ReproductorRepeticion.h"
#include "scenes/TrofeoCampeonatoGanado.h"
#include "texts/TextoEscenaResultadoPartida.h"
#include "texts/TextoJuego.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitMenus;
using R = LogicaEscenaResultadoEtapa;

using namespace anclas;
const Color kGris = Color::FromRgb(120, 126, 138);

// One line of a table: its label (set by the text binder) on the left, the value (set by the
// scene) on the right.
Text* Fila(GameObject* panel, const std::string& nombre, Text*& etiqueta, float y, float ancho) {
    etiqueta = K::Texto(panel, "Titulo" + nombre, "", 30, kArribaIzquierda, {30, y}, {ancho * 0.6f, 46});
    Text* valor = K::Texto(panel, nombre, "", 32, kArribaDerecha, {-30, y}, {ancho * 0.36f, 46},
                           Text::Align::MiddleRight);
    valor->bold = true;
    return valor;
}

void ConstruirCarrera(GameObject* panel, R& logica, TextoEscenaResultadoPartida& textos) {
    float ancho = 760;
    GameObject* carrera = K::Panel(panel, "Carrera", kArribaIzquierda, {60, -30}, {ancho, 660});
    logica.guitext_valor_cabecera_etapa_mundial =
        K::Texto(carrera, "ValorCabeceraEtapaMundial", "", 40, kArriba, {0, -24}, {720, 60},
                 Text::Align::MiddleCenter, K::kResalte);
    logica.guitext_valor_cabecera_etapa_mundial->bold = true;
    logica.icono_piloto = K::Imagen(carrera, "IconoPiloto", "", kArribaIzquierda, {50, -120}, {150, 150});
    logica.guitext_valor_posicion_grande =
        K::Texto(carrera, "ValorPosicionGrande", "", 150, kArriba, {100, -100}, {460, 190},
                 Text::Align::MiddleCenter, K::kResalte);
    logica.guitext_valor_posicion_grande->bold = true;
    logica.guitext_valor_etapa_mundial =
        Fila(carrera, "ValorEtapaMundial", textos.guitext_etapa, -310, ancho);
    logica.guitext_valor_posicion = Fila(carrera, "ValorPosicion", textos.guitext_posicion, -362, ancho);
    logica.guitext_valor_tiempo_etapa_mundial =
        Fila(carrera, "ValorTiempoEtapaMundial", textos.guitext_tiempo, -414, ancho);
    logica.guitext_valor_puntos = Fila(carrera, "ValorPuntos", textos.guitext_puntuacion, -466, ancho);
    logica.guitext_valor_experiencia =
        K::Texto(carrera, "ValorExperiencia", "", 44, kArriba, {0, -556}, {700, 64},
                 Text::Align::MiddleCenter, Color::FromRgb(120, 220, 140));
    logica.guitext_valor_experiencia->bold = true;
    for (int c = 0; c < 9; ++c)
        logica.array_texturas_pilotos.push_back("Iconos/Coche_" + std::to_string(c % 3));
}

void ConstruirDinero(GameObject* panel, R& logica, TextoEscenaResultadoPartida& textos) {
    float w = 960;
    GameObject* dinero = K::Panel(panel, "Dinero", kArribaDerecha, {-60, -30}, {w, 660});
    logica.guitext_valor_dinero_etapa_completada =
        Fila(dinero, "ValorDineroEtapaCompletada", textos.guitext_dinero_etapa_completada, -40, w);
    logica.guitext_valor_dinero_objetivo_patrocinador =
        Fila(dinero, "ValorDineroObjetivoPatrocinador", textos.guitext_dinero_objetivo_patrocinador, -104, w);
    logica.guitext_valor_dinero_etapa_por_posicion =
        Fila(dinero, "ValorDineroEtapaPorPosicion", textos.guitext_dinero_etapa_por_posicion, -168, w);
    logica.guitext_valor_dinero_campeonato_ganado =
        Fila(dinero, "ValorDineroCampeonatoGanado", textos.guitext_dinero_campeonato_ganado, -232, w);
    logica.guitext_valor_gastos_equipo =
        Fila(dinero, "ValorGastosEquipo", textos.guitext_gastos_equipo, -330, w);
    logica.guitext_valor_gastos_piloto =
        Fila(dinero, "ValorGastosPiloto", textos.guitext_gastos_piloto, -394, w);
    K::Imagen(dinero, "Linea", "", kArriba, {0, -478}, {900, 4}, K::kResalte)->raycastTarget = false;
    logica.guitext_valor_dinero_conseguido_etapa =
        Fila(dinero, "ValorDineroConseguidoEtapa", textos.guitext_dinero_conseguido_etapa, -520, w);
    logica.guitext_valor_dinero_conseguido_etapa->color = K::kResalte;
    logica.guitext_valor_dinero_conseguido_etapa->fontSize = 40;
}

// The 3D trophy of a title just won stands a few metres ahead of the camera, under the
// interface: the panel keeps to two bands, top and bottom, and leaves the middle clear.
void ConstruirFinalCampeonato(GameObject* gui, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* raiz = K::PanelSuperpuesto(gui, "MenuFinalCampeonato", {1300, 800}, "");
    logica.menu_final_campeonato = raiz;
    GameObject* panel = raiz->Find("Panel");
    panel->GetComponent<engine::Image>()->color = Color::Clear();
    panel->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 60};
    // The result panels are hidden behind this one, so no dim: the trophy shows at full light.
    raiz->GetComponent<engine::Image>()->color = Color::Clear();
    GameObject* cabecera = K::Panel(panel, "Cabecera", kArriba, {0, 0}, {1300, 220});
    auto* no_ganado = K::Imagen(cabecera, "IconoCampeonatoNoGanado", IconosCampeonato::kCopa,
                                kArribaIzquierda, {40, -30}, {160, 160}, kGris);
    logica.icono_campeonato_no_ganado = &no_ganado->gameObject();
    logica.guitex_informacion_final_campeonato =
        K::Texto(cabecera, "InformacionFinalCampeonato", "", 36, kCentro, {0, 0}, {900, 180},
                 Text::Align::MiddleCenter);
    logica.icono_campeonato_ganado = TrofeoCampeonatoGanado::Construir(panel)->trofeo;
    float w = 1000;
    GameObject* filas = K::Panel(panel, "Recompensas", kAbajo, {0, 0}, {1300, 200});
    logica.guitext_valor_recompensa_campeonato_finalizado =
        Fila(filas, "ValorRecompensaCampeonatoFinalizado",
             textos.guitext_titulo_recompensa_finalizacion_campeonato, -40, w);
    logica.guitext_valor_recompensa_campeonato_ganado =
        Fila(filas, "ValorRecompensaCampeonatoGanado", textos.guitext_titulo_recompensa_ganador_campeonato,
             -110, w);
}

// The messages of the new achievements, one after another; the close waits for the last.
void ConstruirLogros(GameObject* gui, R& logica) {
    GameObject* raiz = K::PanelSuperpuesto(gui, "PanelLogroConseguido", {1100, 760}, "");
    logica.panel_logro_conseguido = raiz;
    GameObject* panel = raiz->Find("Panel");
    R* l = &logica;
    K::Boton(panel, "CerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 36}, {300, 80},
             [l] { l->CerrarPaneles(); });
    MensajesLogrosResultado::Construir(panel);
}

void ConstruirEntrenamiento(GameObject* gui, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* panel = K::Panel(gui, "MenuEntrenamiento", kArriba, {0, -10}, {1300, 800});
    panel->SetActive(false);
    logica.menu_entrenamiento = panel;
    logica.guitex_valor_cabecera_listado_entrenamiento =
        K::Texto(panel, "ValorCabeceraListadoEntrenamiento", "", 40, kArriba, {0, -30}, {1200, 60},
                 Text::Align::MiddleCenter, K::kResalte);
    // The list's own header cells carry the lap and time labels, so a language change reaches them.
    GameObject* cabecera = MenuListadoEntrenamiento::Construir(panel)->gameObject().Find("Cabecera");
    textos.guitext_vuelta = cabecera->Find("Casilla_0")->GetComponent<Text>();
    textos.guitext_tiempo_vuelta = cabecera->Find("Casilla_1")->GetComponent<Text>();
}

// The race's lap chart and gaps (training: its lap times), over the result and its bottom bar,
// opened from that bar.
GameObject* ConstruirGrafico(GameObject* gui, bool entrenamiento) {
    const std::string& titulo =
        entrenamiento ? TextoJuego::grafico_tiempos_vuelta : TextoJuego::grafico_carrera;
    GameObject* raiz = K::PanelSuperpuesto(gui, "PanelGraficoCarrera", {1800, 930}, titulo);
    GameObject* panel = raiz->Find("Panel");
    PanelGrafico* grafico = PanelGrafico::Construir(panel, "Grafico", {0, -96}, {1720, 800});
    if (entrenamiento) {
        grafico->AnadirPestana("BotonGraficoTiemposVuelta", &TextoJuego::grafico_tiempos_vuelta, [] {
            return GraficoEntrenamiento::Construir(GraficoEntrenamiento::VueltasRegistradas());
        });
    } else {
        grafico->AnadirPestana("BotonGraficoPosiciones", &TextoJuego::pestana_posiciones,
                               [] { return GraficosCarrera::Posiciones(DatosGenerales::historial_carrera); });
        grafico->AnadirPestana("BotonGraficoDiferencias", &TextoJuego::pestana_diferencias, [] {
            return GraficosCarrera::Diferencias(DatosGenerales::historial_carrera);
        });
    }
    K::Boton(panel, "BotonCerrarGrafico", TextoJuego::boton_cerrar, kAbajoDerecha, {-40, 26}, {300, 72},
             [raiz] { raiz->SetActive(false); });
    return raiz;
}

// Left to right, as Tab goes: the chart, the race watched again from its replay (no button when none
// was kept), and Continue at the right end.
void ConstruirBarraInferior(GameObject* gui, R& logica, TextoEscenaResultadoPartida& textos) {
    GameObject* barra =
        K::Panel(gui, "BarraInferior", kAbajo, {0, 0}, {1920, 120}, "", Color::FromRgb(10, 14, 22, 230));
    logica.barra_inferior = barra;
    R* l = &logica;
    std::string repeticion = GrabadoraRepeticion::UltimaGuardada().string();
    std::error_code ec;
    const bool hay_repeticion = !repeticion.empty() && std::filesystem::is_regular_file(repeticion, ec);
    bool entrenamiento = DatosGenerales::modo == TipoModo::entrenamiento;
    GameObject* grafico = ConstruirGrafico(gui, entrenamiento);
    auto* boton_grafico = K::Boton(
        barra, "BotonGraficoCarrera",
        entrenamiento ? TextoJuego::grafico_tiempos_vuelta : TextoJuego::grafico_carrera, {1.0f, 0.5f},
        {hay_repeticion ? -840.0f : -440.0f, 0}, {380, 86},
        [grafico] {
            grafico->SetActive(true);
            grafico->Find("Panel/Grafico")->GetComponent<PanelGrafico>()->Mostrar(0);
        },
        K::kBotonOscuro);
    textos.guitext_boton_grafico_carrera = K::EtiquetaDe(boton_grafico);
    if (hay_repeticion) {
        auto* ver =
            K::Boton(barra, "BotonVerRepeticion", TextoJuego::boton_ver_repeticion, {1.0f, 0.5f}, {-440, 0},
                     {380, 86}, [repeticion] {
                         std::string error;
                         if (!ReproductorRepeticion::VerDeNuevo(engine::Engine::Get(), repeticion, error))
                             engine::Log::Error(error);
                     });
        textos.guitext_boton_ver_repeticion = K::EtiquetaDe(ver);
    }
    auto* continuar = K::Boton(
        barra, "BotonContinuar", TextoJuego::boton_continuar, {1.0f, 0.5f}, {-40, 0}, {380, 86},
        [l] { l->BotonContinuar(); }, K::kResalte);
    textos.guitext_boton_continuar = K::EtiquetaDe(continuar);
}
}  // namespace

void EscenaResultadoPartida::Construir(engine::Engine& e) {
    IconosCarrera::Registrar();
    IconosCampeonato::Registrar();
    bool entrenamiento = DatosGenerales::modo == TipoModo::entrenamiento;
    MarcoEscenaMenu::Piezas marco =
        MarcoEscenaMenu::Construir(e, {entrenamiento ? TextoJuego::boton_entrenamiento : TextoJuego::etapa});
    GameObject* control = e.CreateObject("LogicaEscenaResultadoEtapa");
    auto* textos = control->AddComponent<TextoEscenaResultadoPartida>();
    auto* logros = control->AddComponent<GestionLogrosDesbloqueados>();
    auto* logica = control->AddComponent<LogicaEscenaResultadoEtapa>();
    logica->script_gestion_logros_desbloqueados = logros;
    logica->script_hud_dinero = marco.hud_dinero;
    logica->barra_superior = marco.barra;
    logica->fondo = marco.lienzo->Find("Fondo");
    GameObject* gui = marco.gui_escena;
    GameObject* panel = e.CreateObject("MenuPrincipal", gui);
    panel->AddComponent<engine::RectTransform>()->Stretch(0, 120, 0, 0);
    logica->menu_principal = panel;
    ConstruirCarrera(panel, *logica, *textos);
    ConstruirDinero(panel, *logica, *textos);
    ConstruirEntrenamiento(gui, *logica, *textos);
    ConstruirFinalCampeonato(gui, *logica, *textos);
    ConstruirLogros(gui, *logica);
    // Over the panels' dim: Continue stays usable while the end-of-championship panel is open.
    ConstruirBarraInferior(gui, *logica, *textos);
    // Over everything, the frame's bars included: a settlement the disk refused.
    logica->script_panel_guardado_fallido = PanelGuardadoFallido::Construir(
        marco.lienzo,
        entrenamiento ? TextoJuego::consejo_guardado_carrera : TextoJuego::consejo_guardado_liquidacion,
        [logica] { return logica->ReintentarLiquidacion(); });
    MarcoEscenaMenu::AsignarTeclas(
        {"GUIEscena/PanelGraficoCarrera/Panel/BotonCerrarGrafico",
         "GUIEscena/PanelLogroConseguido/Panel/CerrarPaneles"},
        {"GUIEscena/PanelLogroConseguido/Panel/CerrarPaneles", "GUIEscena/BarraInferior/BotonContinuar"});
}
