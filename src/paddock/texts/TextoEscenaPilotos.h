#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Text.h"
#include "texts/EtiquetasParametrosPiloto.h"

// Labels of the drivers scene: the parameter names on each driver panel and the hire panel's
// buttons and headings.
class TextoEscenaPilotos : public engine::Component {
public:
    static constexpr int panel_piloto_actual = 0;
    static constexpr int panel_contratacion_actual = 1;
    static constexpr int panel_contratacion_candidato = 2;
    static constexpr int numero_paneles = 3;
    static constexpr int numero_etiquetas_nivel_maximo = 4;

    std::array<EtiquetasParametrosPiloto, numero_paneles> array_paneles_parametros{};
    engine::Text* guitext_boton_reemplazar = nullptr;
    engine::Text* guitext_sueldo = nullptr;
    // One per skill bar, shown when the skill is at its top level.
    std::array<engine::Text*, numero_etiquetas_nivel_maximo> array_guitext_nivel_maximo_alcanzado{};
    engine::Text* guitext_titulo_piloto_actual = nullptr;
    engine::Text* guitext_boton_aceptar = nullptr;
    engine::Text* guitext_boton_cancelar = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();

private:
    static void EstablecerTextoPanel(const EtiquetasParametrosPiloto& panel);
};
