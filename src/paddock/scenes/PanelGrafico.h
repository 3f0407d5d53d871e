#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Chart.h"
#include "platform/Component.h"
#include "platform/RectTransform.h"

namespace engine {
class Button;
class ChartView;
class Text;
}  // namespace engine

// A chart box of the menus: a row of tab buttons over the chart when it has more than one view,
// the chart itself, and the two buttons that walk its cursor (the player's points) for the
// keyboard; hovering a point shows the same tooltip. Each view is built when shown, in the
// language of the moment.
class PanelGrafico : public engine::Component {
public:
    struct Pestana {
        const std::string* titulo = nullptr;
        std::function<engine::Chart()> grafico;
        engine::Button* boton = nullptr;
    };

    engine::ChartView* vista = nullptr;
    std::vector<Pestana> pestanas;
    int pestana_actual = 0;

    // A box of `tamano` at `posicion` from the top of `padre`: tabs take the top 80 units, the
    // cursor buttons the bottom 80.
    static PanelGrafico* Construir(engine::GameObject* padre, const std::string& nombre,
                                   engine::Vec2 posicion, engine::Vec2 tamano);
    // A view; its tab button is named `boton` (buttons show once there are two views).
    void AnadirPestana(const std::string& boton, const std::string* titulo,
                       std::function<engine::Chart()> grafico);
    void Mostrar(int pestana);
    void BotonPuntoAnterior();
    void BotonPuntoSiguiente();

private:
    engine::GameObject* fila_pestanas_ = nullptr;
};
