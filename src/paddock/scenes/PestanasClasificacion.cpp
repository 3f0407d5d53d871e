/*
 * Switches the standings panel between the results table and a page with two charts. Construir
 * creates the page, the charts and the tab buttons, and both buttons end in Elegir, which shows
 * one page, hides the other and recolours the tabs. The charts are drawn only there, from season
 * data read at that moment for the selected car.
 */
#include "scenes/PestanasClasificacion.h"

#include "career/DatosCoches.h"
#include "career/DatosTemporada.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "race_ui/GraficosTemporada.h"
#include "scenes/Anclas.h"
#include "scenes/EtiquetasTextoJuego.h"
#include "scenes/KitMenus.h"
#include "scenes/PanelGrafico.h"
#include "texts/TextoJuego.h"

namespace {
using engine::GameObject;
using K = KitMenus;
using namespace anclas;

// Each chart function calls this for itself, so opening the season page reads the data twice, once
// for points and once for money.
std::vector<DatosTemporada::Carrera> TemporadaActual() {
    return DatosTemporada::Leer(DatosCoches::GetCocheSeleccionado());
}
}  // namespace

PestanasClasificacion* PestanasClasificacion::Construir(GameObject* raiz, GameObject* listado,
                                                        EtiquetasTextoJuego& etiquetas) {
    // `raiz` must hold a child named "Panel"; the result is used unchecked.
    GameObject* panel = raiz->Find("Panel");
    auto* p = panel->AddComponent<PestanasClasificacion>();
    p->listado = listado;
    p->temporada = panel->engine().CreateObject("Temporada", panel);
    p->temporada->AddComponent<engine::RectTransform>()->Stretch(40, 120, 40, 30);
    // The two chart boxes sit at -424 and 424, so 848 apart, and each is 832 wide, which leaves a
    // gap of 16 between them.
    p->grafico_puntos = PanelGrafico::Construir(p->temporada, "GraficoPuntos", {-424, 0}, {832, 820});
    // Each chart gets a single view, so PanelGrafico keeps its tab button hidden and gives the
    // row's height to the chart.
    p->grafico_puntos->AnadirPestana("BotonGraficoPuntos", &TextoJuego::puntuacion,
                                     [] { return GraficosTemporada::Puntos(TemporadaActual()); });
    p->grafico_dinero = PanelGrafico::Construir(p->temporada, "GraficoDinero", {424, 0}, {832, 820});
    p->grafico_dinero->AnadirPestana("BotonGraficoDinero", &TextoJuego::eje_dinero,
                                     [] { return GraficosTemporada::Dinero(TemporadaActual()); });
    // The page starts hidden to agree with the colours given to the buttons below, where the
    // table's tab is the highlighted one.
    p->temporada->SetActive(false);
    p->boton_clasificacion = K::Boton(
        panel, "BotonPestanaClasificacion", "", kAbajoIzquierda, {40, 10}, {320, 80},
        [p] { p->BotonPestanaClasificacion(); }, K::kResalte);
    p->boton_temporada = K::Boton(
        panel, "BotonPestanaTemporada", "", kAbajoIzquierda, {376, 10}, {320, 80},
        [p] { p->BotonPestanaTemporada(); }, K::kBotonOscuro);
    // The buttons are created with empty text; their wording comes from the strings registered
    // here.
    etiquetas.Poner(K::EtiquetaDe(p->boton_clasificacion), &TextoJuego::tabla_de_posiciones);
    etiquetas.Poner(K::EtiquetaDe(p->boton_temporada), &TextoJuego::pestana_temporada);
    for (engine::Button* b : {p->boton_clasificacion, p->boton_temporada})
        K::EtiquetaDe(b)->gameObject().SetActive(true);
    return p;
}

void PestanasClasificacion::BotonPestanaClasificacion() {
    Elegir(false);
}

void PestanasClasificacion::BotonPestanaTemporada() {
    Elegir(true);
}

// Keeps exactly one of the two pages switched on. Choosing the season tab again while it is open
// rebuilds both charts.
void PestanasClasificacion::Elegir(bool temporada_elegida) {
    listado->SetActive(!temporada_elegida);
    temporada->SetActive(temporada_elegida);
    if (temporada_elegida) {
        grafico_puntos->Mostrar(0);
        grafico_dinero->Mostrar(0);
    }
    // Expects an Image and a label on each button, as neither is checked. The colours are the same
    // pairs PanelGrafico uses for its tabs.
    auto pintar = [](engine::Button* b, bool elegido) {
        b->gameObject().GetComponent<engine::Image>()->color = elegido ? K::kResalte : K::kBotonOscuro;
        K::EtiquetaDe(b)->color = elegido ? K::kEtiquetaBoton : K::kTexto;
    };
    pintar(boton_clasificacion, !temporada_elegida);
    pintar(boton_temporada, temporada_elegida);
}
