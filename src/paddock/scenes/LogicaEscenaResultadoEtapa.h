#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/LiquidacionCarrera.h"

class GestionLogrosDesbloqueados;
class HUDDinero;
class PanelGuardadoFallido;

// The race result scene's controller: settles the race (LiquidacionCarrera), fills the result and
// end-of-championship panels, and walks the player on with Continue: result, the end of the
// championship after the last race, the achievements the settlement unlocked, then the main menu
// or, when the car needs repairs, car development. A settlement the disk refused opens the failed
// save notice instead of Continue, to settle again or quit.
class LogicaEscenaResultadoEtapa : public engine::Component {
public:
    int coche_seleccionado = 0;
    bool activar_comprobacion_logros = true;
    bool menu_final_campeonato_mostrado = false;
    bool final_campeonato = false;
    bool ir_a_escena_coche = false;
    std::string texto_tiempo_etapa_mundial;
    // What the settlement worked out (and booked, when `resultado.reservada`).
    LiquidacionCarrera::Resultado resultado;

    engine::GameObject* menu_principal = nullptr;
    engine::GameObject* menu_final_campeonato = nullptr;
    engine::GameObject* menu_entrenamiento = nullptr;
    engine::GameObject* barra_superior = nullptr;
    engine::GameObject* barra_inferior = nullptr;
    // The menu backdrop, put away while the 3D trophy of a title just won is on show behind the panel.
    engine::GameObject* fondo = nullptr;
    engine::GameObject* panel_logro_conseguido = nullptr;
    engine::Image* icono_piloto = nullptr;
    std::vector<std::string> array_texturas_pilotos;

    engine::Text* guitext_valor_dinero_etapa_completada = nullptr;
    engine::Text* guitext_valor_dinero_objetivo_patrocinador = nullptr;
    engine::Text* guitext_valor_dinero_etapa_por_posicion = nullptr;
    engine::Text* guitext_valor_dinero_campeonato_ganado = nullptr;
    engine::Text* guitext_valor_dinero_conseguido_etapa = nullptr;
    engine::Text* guitext_valor_posicion = nullptr;
    engine::Text* guitext_valor_posicion_grande = nullptr;
    engine::Text* guitext_valor_tiempo_etapa_mundial = nullptr;
    engine::Text* guitext_valor_etapa_mundial = nullptr;
    engine::Text* guitext_valor_cabecera_etapa_mundial = nullptr;
    engine::Text* guitext_valor_puntos = nullptr;
    engine::Text* guitext_valor_gastos_equipo = nullptr;
    engine::Text* guitext_valor_gastos_piloto = nullptr;
    engine::Text* guitext_valor_experiencia = nullptr;
    engine::Text* guitex_valor_cabecera_listado_entrenamiento = nullptr;
    engine::Text* guitex_informacion_final_campeonato = nullptr;
    engine::Text* guitext_valor_recompensa_campeonato_finalizado = nullptr;
    engine::Text* guitext_valor_recompensa_campeonato_ganado = nullptr;
    // The 3D trophy of a title just won; the grey cup otherwise.
    engine::GameObject* icono_campeonato_ganado = nullptr;
    engine::GameObject* icono_campeonato_no_ganado = nullptr;
    // The money counter of the top bar, refreshed without animation once the money is booked.
    HUDDinero* script_hud_dinero = nullptr;
    GestionLogrosDesbloqueados* script_gestion_logros_desbloqueados = nullptr;
    PanelGuardadoFallido* script_panel_guardado_fallido = nullptr;
    engine::AudioSource* sonido_boton = nullptr;

    void Awake() override;
    void Start() override;

    void GestionarGUIActivos(bool activar_menu_principal, bool activar_menu_final_campeonato,
                             bool activar_panel_logro_conseguido, bool activar_menu_listado_entrenamiento);
    void BotonContinuar();
    void CerrarPaneles();
    // Settles the race again after the store refused it; true once it is booked.
    bool ReintentarLiquidacion();
    bool GetFinalCampeonato() const { return final_campeonato; }

    void AjustarGUI();
    void AjustarGUIMenuFinalCampeonato();

private:
    bool Entrenamiento() const;
    bool Liquidar();
};
