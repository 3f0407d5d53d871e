#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the pre-race scene, including the chosen driving style and tyres in yellow. The
// scene refreshes those two through their own operations whenever the player picks again.
class TextoEscenaPreviaPartida : public engine::Component {
public:
    engine::Text* guitext_boton_continuar = nullptr;
    // The difficulty panel's "next" button reads the same as the continue button.
    engine::Text* guitext_boton_menu_dificultad = nullptr;
    engine::Text* guitext_boton_iniciar_carrera = nullptr;
    engine::Text* guitext_boton_estrategia = nullptr;
    engine::Text* guitext_boton_conduccion = nullptr;
    engine::Text* guitext_titulo_configuracion_seleccionada = nullptr;
    engine::Text* guitext_conduccion_seleccionada = nullptr;
    engine::Text* guitext_neumaticos_seleccionados = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();
    // From DatosGenerales::conduccion_seleccionada.
    void EstablecerHUDConduccionSeleccionada();
    // From DatosCoches::neumaticos_seleccionados.
    void EstablecerHUDNeumaticosSeleccionados();
};
