/*
 * Lays out a chart with optional tabs and cursor buttons, and redraws it on demand. Construir
 * makes the boxes, AnadirPestana registers a title, a chart function and a button, and Mostrar
 * calls the chosen function and hands its chart to the view. Adding a view draws nothing, so the
 * owner has to call Mostrar afterwards.
 */
#include "scenes/PanelGrafico.h"

#include <utility>

#include "platform/Button.h"
#include "platform/ChartView.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using K = KitMenus;
using namespace anclas;

constexpr float kFila = 80;
constexpr float kAnchoPestana = 420;

GameObject* Caja(GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 posicion, Vec2 tamano) {
    GameObject* o = padre->engine().CreateObject(nombre, padre);
    o->AddComponent<engine::RectTransform>()->Place(ancla, posicion, tamano, ancla);
    return o;
}
}  // namespace

PanelGrafico* PanelGrafico::Construir(GameObject* padre, const std::string& nombre, Vec2 posicion,
                                      Vec2 tamano) {
    GameObject* raiz = Caja(padre, nombre, kArriba, posicion, tamano);
    auto* panel = raiz->AddComponent<PanelGrafico>();
    panel->fila_pestanas_ = Caja(raiz, "Pestanas", kArriba, {0, 0}, {tamano.x, kFila});
    // Starts with both 80-unit rows taken off: a box 820 high leaves 660 for the chart.
    // AnadirPestana works this out again.
    GameObject* grafico = Caja(raiz, "Grafico", kArriba, {0, -kFila}, {tamano.x, tamano.y - 2 * kFila});
    panel->vista = grafico->AddComponent<engine::ChartView>();
    K::Boton(
        raiz, "BotonPuntoAnterior", "<", kAbajoIzquierda, {0, 6}, {120, 68},
        [panel] { panel->BotonPuntoAnterior(); }, K::kBotonOscuro, 36);
    K::Boton(
        raiz, "BotonPuntoSiguiente", ">", kAbajoIzquierda, {136, 6}, {120, 68},
        [panel] { panel->BotonPuntoSiguiente(); }, K::kBotonOscuro, 36);
    return panel;
}

// The pointer `titulo` is kept and read again by Mostrar, so the string must outlive the panel;
// null leaves the label empty. `grafico` must hold a function, since Mostrar calls it unchecked.
void PanelGrafico::AnadirPestana(const std::string& boton, const std::string* titulo,
                                 std::function<engine::Chart()> grafico) {
    // Tabs stand 436 units apart: the first at 0, the second at 436, the third at 872.
    float x = static_cast<float>(pestanas.size()) * (kAnchoPestana + 16);
    PanelGrafico* panel = this;
    // Taken before the push_back below, so it is the position the new entry will have.
    int indice = static_cast<int>(pestanas.size());
    engine::Button* b = K::Boton(
        fila_pestanas_, boton, titulo ? *titulo : "", kArribaIzquierda, {x, -6}, {kAnchoPestana, 68},
        [panel, indice] { panel->Mostrar(indice); }, K::kBotonOscuro, 28);
    pestanas.push_back({titulo, std::move(grafico), b});
    bool con_pestanas = pestanas.size() > 1;
    // Runs over all tabs because the second view must also bring back the first button, hidden
    // while it was alone.
    for (const Pestana& p : pestanas) p.boton->gameObject().SetActive(con_pestanas);
    // A single view has no tab row: the chart takes its place.
    auto* caja = vista->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 total = GetComponent<engine::RectTransform>()->sizeDelta;
    float arriba = con_pestanas ? kFila : 0;
    caja->Place(kArriba, {0, -arriba}, {total.x, total.y - kFila - arriba}, kArriba);
}

// An index out of range changes nothing. Titles are copied from their strings again here, which is
// how a change of language reaches the tabs.
void PanelGrafico::Mostrar(int pestana) {
    if (pestana < 0 || pestana >= static_cast<int>(pestanas.size())) return;
    pestana_actual = pestana;
    for (std::size_t k = 0; k < pestanas.size(); ++k) {
        Pestana& p = pestanas[k];
        if (engine::Text* t = K::EtiquetaDe(p.boton)) {
            if (p.titulo) t->text = *p.titulo;
            bool elegida = static_cast<int>(k) == pestana;
            t->color = elegida ? K::kEtiquetaBoton : K::kTexto;
            if (auto* img = p.boton->gameObject().GetComponent<engine::Image>())
                img->color = elegida ? K::kResalte : K::kBotonOscuro;
        }
    }
    // The chart function runs on each call, even for the tab already shown, so showing it again
    // also refreshes its data.
    vista->Show(pestanas[static_cast<std::size_t>(pestana)].grafico());
}

void PanelGrafico::BotonPuntoAnterior() {
    vista->MoveCursor(-1);
}

void PanelGrafico::BotonPuntoSiguiente() {
    vista->MoveCursor(1);
}
