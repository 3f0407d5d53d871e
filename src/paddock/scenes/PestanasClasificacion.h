#pragma once
#include "platform/Component.h"

class EtiquetasTextoJuego;
class PanelGrafico;

namespace engine {
class Button;
}

// The standings panel's two tabs: the table, and the season so far as charts (the points of the
// player and the top five after each race; the money after each race with each race's income and
// expenses), read from the store when the tab is chosen.
class PestanasClasificacion : public engine::Component {
public:
    engine::GameObject* listado = nullptr;
    engine::GameObject* temporada = nullptr;
    PanelGrafico* grafico_puntos = nullptr;
    PanelGrafico* grafico_dinero = nullptr;
    engine::Button* boton_clasificacion = nullptr;
    engine::Button* boton_temporada = nullptr;

    // Builds the tabs and the season page in the standings overlay `raiz`, over the table `listado`.
    static PestanasClasificacion* Construir(engine::GameObject* raiz, engine::GameObject* listado,
                                            EtiquetasTextoJuego& etiquetas);

    void BotonPestanaClasificacion();
    void BotonPestanaTemporada();

private:
    void Elegir(bool temporada_elegida);
};
