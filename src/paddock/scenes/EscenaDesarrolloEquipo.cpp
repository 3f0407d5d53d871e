#include "scenes/EscenaDesarrolloEquipo.h"

#include <string>
#include <vector>

#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/Anclas.h"
#include "scenes/FormatoDinero.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaDesarrolloEquipo.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoEscenaDesarrolloEquipo.h"
#include "texts/TextoJuego.h"

using engine::GameObject;
using engine::Text;
using K = KitMenus;

namespace {
using namespace anclas;

struct Area {
    const char* boton;
    void (LogicaEscenaDesarrolloEquipo::*comprar)();
    std::vector<engine::Image*> LogicaEscenaDesarrolloEquipo::*celdas;
    Text* TextoEscenaDesarrolloEquipo::*titulo;
};

void Fila(GameObject* panel, int k, const Area& area, LogicaEscenaDesarrolloEquipo* logica,
          TextoEscenaDesarrolloEquipo* textos) {
    const float y = -40.0f - 130.0f * static_cast<float>(k);
    const std::string sufijo = std::to_string(k);
    textos->*area.titulo = K::Texto(panel, "TituloArea_" + sufijo, "", 30, kArribaIzquierda, {40, y},
                                    {560, 100}, Text::Align::MiddleLeft);
    for (int n = 0; n < LogicaEscenaDesarrolloEquipo::niveles_por_area; ++n) {
        engine::Image* celda =
            K::Imagen(panel, "Celda_" + sufijo + "_" + std::to_string(n), "", kArribaIzquierda,
                      {620.0f + 58.0f * static_cast<float>(n), y - 20}, {48, 60}, logica->color_no_mejorado);
        celda->raycastTarget = false;
        (logica->*area.celdas).push_back(celda);
    }
    auto comprar = area.comprar;
    engine::Button* boton =
        K::Boton(panel, area.boton, FormatoDinero::Miles(DatosGenerales::coste_mejora_equipo),
                 kArribaIzquierda, {1580, y - 10}, {300, 80}, [logica, comprar] { (logica->*comprar)(); });
    logica->array_textos_botones_comprar[static_cast<std::size_t>(k)] = K::EtiquetaDe(boton);
}

void Resumen(GameObject* panel, TextoEscenaDesarrolloEquipo* textos) {
    GameObject* rendimiento = K::Panel(panel, "PanelRendimiento", kAbajoIzquierda, {40, 150}, {880, 250}, "",
                                       engine::Color::FromRgb(255, 255, 255, 18));
    textos->guitext_nivel_mejora_rendimiento_coche =
        K::Texto(rendimiento, "Valor", "", 34, kArribaIzquierda, {30, -20}, {820, 60});
    textos->guitext_informacion_nivel_mejora_rendimiento_coche =
        K::Texto(rendimiento, "Informacion", "", 26, kArribaIzquierda, {30, -90}, {820, 140},
                 Text::Align::UpperLeft, K::kApagado);
    GameObject* boxes = K::Panel(panel, "PanelParadaBoxes", kAbajoIzquierda, {960, 150}, {880, 250}, "",
                                 engine::Color::FromRgb(255, 255, 255, 18));
    textos->guitext_tiempo_parada_boxes =
        K::Texto(boxes, "Valor", "", 34, kArribaIzquierda, {30, -20}, {820, 60});
    textos->guitext_informacion_tiempo_parada_boxes =
        K::Texto(boxes, "Informacion", "", 26, kArribaIzquierda, {30, -90}, {820, 140},
                 Text::Align::UpperLeft, K::kApagado);
}
}  // namespace

void EscenaDesarrolloEquipo::Construir(engine::Engine& e) {
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::boton_desarrollo_sede});
    GameObject* panel =
        K::Panel(marco.gui_escena, "Panel", {0.5f, 0.5f}, {0, 0}, {1900, 950}, "", K::kFondoPagina);
    auto* logica = panel->AddComponent<LogicaEscenaDesarrolloEquipo>();
    auto* textos = panel->AddComponent<TextoEscenaDesarrolloEquipo>();
    logica->script_texto_escena_desarrollo_equipo = textos;
    logica->script_hud_dinero = marco.hud_dinero;

    using L = LogicaEscenaDesarrolloEquipo;
    using T = TextoEscenaDesarrolloEquipo;
    const Area areas[] = {
        {"BotonMejorarIngenieria", &L::BotonMejorarIngenieria, &L::array_hud_desarrollo_ingenieria,
         &T::guitext_nivel_ingenieria},
        {"BotonMejorarAerodinamica", &L::BotonMejorarAerodinamica, &L::array_hud_desarrollo_aerodinamica,
         &T::guitext_nivel_aerodinamica},
        {"BotonMejorarFormacionIngenieros", &L::BotonMejorarFormacionIngenieros,
         &L::array_hud_desarrollo_formacion_ingenieros, &T::guitext_formacion_ingenieros},
        {"BotonMejorarFormacionMecanicos", &L::BotonMejorarFormacionMecanicos,
         &L::array_hud_desarrollo_formacion_mecanicos, &T::guitext_formacion_mecanicos},
    };
    for (int k = 0; k < 4; ++k) Fila(panel, k, areas[k], logica, textos);
    Resumen(panel, textos);
    K::Boton(panel, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, kAbajoDerecha, {-40, 30},
             {420, 90}, [logica] { logica->BotonMenuPrincipal(); });
    MarcoEscenaMenu::AsignarTeclas({}, {"GUIEscena/Panel/BotonMenuPrincipal"});
}
