#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the main menu hub, its game-mode panel and its finances panel. The language menu
// runs EstablecerTexto again right after a language is picked, so the menu changes at once.
class TextoEscenaMenuPrincipal : public engine::Component {
public:
    engine::Text* guitext_titulo_menu_equipo = nullptr;
    engine::Text* guitext_boton_entrenamiento = nullptr;
    engine::Text* guitext_boton_modo_juego = nullptr;
    engine::Text* guitext_boton_continuar_mundial = nullptr;
    engine::Text* guitext_boton_finanzas = nullptr;
    engine::Text* guitext_titulo_piloto = nullptr;
    engine::Text* guitext_boton_desarrollo_coche = nullptr;
    engine::Text* guitext_boton_desarrollo_sede = nullptr;
    engine::Text* guitext_boton_clasificacion_mundial = nullptr;
    engine::Text* guitext_boton_patrocinadores = nullptr;
    engine::Text* guitext_boton_opciones = nullptr;
    engine::Text* guitext_boton_logros = nullptr;
    engine::Text* guitext_boton_trofeos = nullptr;
    engine::Text* guitext_boton_configuracion_parrilla = nullptr;
    engine::Text* guitext_info_boton_desarrollo_coche = nullptr;
    engine::Text* guitext_info_boton_entrenamiento = nullptr;
    engine::Text* guitext_info_boton_clasificacion_mundial = nullptr;
    engine::Text* guitext_info_boton_logros = nullptr;
    engine::Text* guitext_info_boton_trofeos = nullptr;
    engine::Text* guitext_informacion_menu_principal = nullptr;

    // Game-mode panel: one title and one description per championship mode.
    engine::Text* guitext_titulo_version_f1 = nullptr;
    engine::Text* guitext_titulo_version_lemans = nullptr;
    engine::Text* guitext_titulo_version_f1_2022 = nullptr;
    engine::Text* guitext_informacion_version_f1 = nullptr;
    engine::Text* guitext_informacion_version_lemans = nullptr;
    engine::Text* guitext_informacion_version_f1_2022 = nullptr;

    // Finances panel; the amounts beside these labels are written by the panel itself.
    engine::Text* guitext_dinero_etapa_completada = nullptr;
    engine::Text* guitext_dinero_objetivo_patrocinador = nullptr;
    engine::Text* guitext_dinero_etapa_por_posicion = nullptr;
    engine::Text* guitext_gastos_equipo = nullptr;
    engine::Text* guitext_gastos_piloto = nullptr;
    engine::Text* guitext_balance = nullptr;
    engine::Text* guitext_titulo_ingresos_por_carrera = nullptr;
    engine::Text* guitext_titulo_gastos_por_carrera = nullptr;
    engine::Text* guitext_titulo_balance = nullptr;

    // Each language button names its language in English, whatever the current language.
    engine::Text* guitext_boton_espanol = nullptr;
    engine::Text* guitext_boton_ingles = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();

private:
    void EstablecerTextoMenu();
    void EstablecerTextoModosJuego();
    void EstablecerTextoFinanzas();
};
