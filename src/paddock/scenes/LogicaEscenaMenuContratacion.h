#pragma once
#include <array>
#include <vector>

#include "career/DatosPilotos.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace engine {
class AudioSource;
}
class HUDDinero;

// The drivers scene: the hired driver with the skills his experience buys, and the hiring menu that
// compares any of the nine drivers with him and hires one after a confirmation.
class LogicaEscenaMenuContratacion : public engine::Component {
public:
    static constexpr int numero_personalidades = 5;
    static constexpr int numero_habilidades = DatosPilotos::numero_habilidades;

    // One driver's column: portrait, name, salary, personality bars and skill values.
    struct VistaPiloto {
        engine::Text* nombre = nullptr;
        engine::Image* icono = nullptr;
        std::array<engine::RectTransform*, numero_personalidades> barras_personalidad{};
        std::array<engine::Text*, numero_habilidades> guitext_habilidades{};
        engine::Text* guitext_valor_sueldo = nullptr;
    };

    int indice_piloto_actual = 0;
    int indice_pilotos_disponibles = 0;
    int experiencia_disponible = 0;
    int coste_contratacion_piloto = 0;
    // Bar width per personality point: the bar background's width over 10.
    float factor_barras_personalidad = 0;
    float factor_barras_personalidad_contratacion = 0;

    engine::GameObject* gui_principal = nullptr;
    engine::GameObject* barra_superior = nullptr;
    engine::GameObject* gui_menu_contratacion = nullptr;
    engine::GameObject* gui_panel_validacion = nullptr;
    std::vector<std::string> array_iconos_pilotos;
    VistaPiloto piloto_actual;
    VistaPiloto piloto_actual_contratacion;
    VistaPiloto piloto_disponible_contratacion;
    engine::RectTransform* fondo_muestra_barra_personalidad = nullptr;
    engine::RectTransform* fondo_muestra_barra_personalidad_contratacion = nullptr;
    engine::Text* guitext_experiencia_disponible = nullptr;
    engine::GameObject* flechas_upgrade = nullptr;
    std::array<engine::GameObject*, numero_habilidades> array_paneles_boton{};
    std::array<engine::GameObject*, numero_habilidades> array_paneles_nivel_maximo_alcanzado{};
    engine::Text* guitext_indicador_indice_piloto = nullptr;
    engine::Text* guitext_valor_coste_contratacion_piloto = nullptr;
    engine::GameObject* boton_reemplazar = nullptr;
    // The confirmation's line: who is hired and for how much.
    engine::Text* guitext_resumen_panel_validacion = nullptr;
    HUDDinero* script_hud_dinero_barra_superior = nullptr;

    void Awake() override;

    void ActualizarGUiexperienciaDisponible();
    void DesactivarBotonesHabilidad();
    void EstablecerParametrosPilotoActual();
    void EstablecerParametrosPilotoActualPanelContratacion();
    void EstablecerParametrosPilotoDisponiblePanelContratacion(int indice_piloto);
    void AplicarMejoraHabilidad(int indice_habilidad);
    void ComprobarSiEsPilotoContratado(int indice);
    void AbrirMenuContratacion();
    void BotonDerechaPiloto();
    void BotonIzquierdaPiloto();
    void CerrarMenuContratacion();
    void AbrirPanelValidacion();
    void BotonAceptar();
    void BotonCancelar();
    int GetIndicePilotosDisponibles() const { return indice_pilotos_disponibles; }

private:
    void MostrarPiloto(const VistaPiloto& vista, int indice, const std::string& nombre, float factor) const;
    void MostrarPantallas(bool principal, bool contratacion, bool validacion) const;
    void Desplazar(int paso);
    int NumeroPilotos() const;
    int PrimerCandidato() const;

    engine::AudioSource* sonido_pulsacion_ = nullptr;
};
