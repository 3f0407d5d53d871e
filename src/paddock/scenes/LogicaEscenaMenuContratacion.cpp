#include "scenes/LogicaEscenaMenuContratacion.h"

#include <algorithm>
#include <string>

#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "platform/AudioSource.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "scenes/HUDDinero.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

namespace {
void Mostrar(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Poner(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
float Personalidad(int p, int indice) {
    using D = DatosPilotos;
    if (indice < 0 || indice >= D::numero_pilotos_player) return 0;
    const auto i = static_cast<std::size_t>(indice);
    switch (p) {
        case 0:
            return D::array_valores_personalidad_0_pilotos[i];
        case 1:
            return D::array_valores_personalidad_1_pilotos[i];
        case 2:
            return D::array_valores_personalidad_2_pilotos[i];
        case 3:
            return D::array_valores_personalidad_3_pilotos[i];
        default:
            return D::array_valores_personalidad_4_pilotos[i];
    }
}
}  // namespace

void LogicaEscenaMenuContratacion::Awake() {
    DesactivarBotonesHabilidad();
    ActualizarGUiexperienciaDisponible();
    if (fondo_muestra_barra_personalidad)
        factor_barras_personalidad = fondo_muestra_barra_personalidad->sizeDelta.x / 10.0f;
    if (fondo_muestra_barra_personalidad_contratacion)
        factor_barras_personalidad_contratacion =
            fondo_muestra_barra_personalidad_contratacion->sizeDelta.x / 10.0f;
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    EstablecerParametrosPilotoActual();
    EstablecerParametrosPilotoActualPanelContratacion();
    indice_pilotos_disponibles = PrimerCandidato();
    EstablecerParametrosPilotoDisponiblePanelContratacion(indice_pilotos_disponibles);
    ComprobarSiEsPilotoContratado(indice_pilotos_disponibles);
}

int LogicaEscenaMenuContratacion::NumeroPilotos() const {
    return std::max(1, static_cast<int>(array_iconos_pilotos.size()));
}

void LogicaEscenaMenuContratacion::ActualizarGUiexperienciaDisponible() {
    const int piloto = DatosPilotos::GetPilotoContratado();
    experiencia_disponible = DatosPilotos::GetExperienciaDisponiblePiloto(piloto);
    Poner(guitext_experiencia_disponible, DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(piloto)
                                              ? "MAX\nEXP"
                                              : "+" + std::to_string(experiencia_disponible) + "\nEXP");
    Mostrar(flechas_upgrade, experiencia_disponible > 0);
}

void LogicaEscenaMenuContratacion::DesactivarBotonesHabilidad() {
    const int piloto = DatosPilotos::GetPilotoContratado();
    for (int k = 0; k < numero_habilidades; ++k) {
        const bool maximo =
            DatosPilotos::GetValorHabilidadPilotos(k, piloto) >= DatosPilotos::valor_habilidad_maximo;
        Mostrar(array_paneles_boton[static_cast<std::size_t>(k)], !maximo);
        Mostrar(array_paneles_nivel_maximo_alcanzado[static_cast<std::size_t>(k)], maximo);
    }
}

// Bars grow from the left edge of their background.
void LogicaEscenaMenuContratacion::MostrarPiloto(const VistaPiloto& vista, int indice,
                                                 const std::string& nombre, float factor) const {
    if (vista.icono && indice >= 0 && indice < static_cast<int>(array_iconos_pilotos.size()))
        vista.icono->sprite = array_iconos_pilotos[static_cast<std::size_t>(indice)];
    Poner(vista.nombre, nombre);
    Poner(vista.guitext_valor_sueldo, FormatoDinero::Miles(DatosPilotos::GetSueldoPiloto(indice)));
    for (int p = 0; p < numero_personalidades; ++p)
        if (engine::RectTransform* barra = vista.barras_personalidad[static_cast<std::size_t>(p)])
            barra->sizeDelta.x = Personalidad(p, indice) * factor;
    for (int k = 0; k < numero_habilidades; ++k)
        Poner(vista.guitext_habilidades[static_cast<std::size_t>(k)],
              std::to_string(DatosPilotos::GetValorHabilidadPilotos(k, indice)));
}

void LogicaEscenaMenuContratacion::EstablecerParametrosPilotoActual() {
    indice_piloto_actual = DatosPilotos::GetPilotoContratado();
    MostrarPiloto(piloto_actual, indice_piloto_actual, DatosPilotos::GetNombrePilotoPlayer(),
                  factor_barras_personalidad);
    DesactivarBotonesHabilidad();
}

void LogicaEscenaMenuContratacion::EstablecerParametrosPilotoActualPanelContratacion() {
    indice_piloto_actual = DatosPilotos::GetPilotoContratado();
    MostrarPiloto(piloto_actual_contratacion, indice_piloto_actual, DatosPilotos::GetNombrePilotoPlayer(),
                  factor_barras_personalidad_contratacion);
}

void LogicaEscenaMenuContratacion::EstablecerParametrosPilotoDisponiblePanelContratacion(int indice_piloto) {
    Poner(guitext_indicador_indice_piloto,
          std::to_string(indice_piloto + 1) + "|" + std::to_string(DatosPilotos::numero_pilotos_player));
    const std::string nombre =
        indice_piloto >= 0 && indice_piloto < DatosPilotos::numero_pilotos_player
            ? DatosPilotos::array_nombres_pilotos_player[static_cast<std::size_t>(indice_piloto)]
            : "";
    MostrarPiloto(piloto_disponible_contratacion, indice_piloto, nombre,
                  factor_barras_personalidad_contratacion);
    coste_contratacion_piloto = DatosPilotos::GetCosteContratacionPiloto(indice_piloto);
    Poner(guitext_valor_coste_contratacion_piloto, FormatoDinero::Miles(coste_contratacion_piloto));
}

void LogicaEscenaMenuContratacion::AplicarMejoraHabilidad(int indice_habilidad) {
    // The skill point and the experience spent on it land together.
    if (experiencia_disponible > 0 && CompraGuardada::Realizar([indice_habilidad] {
            return DatosPilotos::EntrenarHabilidad(indice_habilidad);
        })) {
        Utilidades::ActivarSonido(sonido_pulsacion_);
        EstablecerParametrosPilotoActual();
        EstablecerParametrosPilotoActualPanelContratacion();
        ActualizarGUiexperienciaDisponible();
    }
    DesactivarBotonesHabilidad();
}

void LogicaEscenaMenuContratacion::ComprobarSiEsPilotoContratado(int indice) {
    Mostrar(boton_reemplazar, indice != DatosPilotos::GetPilotoContratado());
}

void LogicaEscenaMenuContratacion::MostrarPantallas(bool principal, bool contratacion,
                                                    bool validacion) const {
    Mostrar(gui_principal, principal);
    Mostrar(barra_superior, principal);
    Mostrar(gui_menu_contratacion, contratacion);
    Mostrar(gui_panel_validacion, validacion);
}

// The list opens on the first driver who can be hired, never on the one already under contract.
int LogicaEscenaMenuContratacion::PrimerCandidato() const {
    const int n = NumeroPilotos();
    for (int k = 0; k < n; ++k)
        if (k != DatosPilotos::GetPilotoContratado()) return k;
    return 0;
}

void LogicaEscenaMenuContratacion::AbrirMenuContratacion() {
    indice_pilotos_disponibles = PrimerCandidato();
    ComprobarSiEsPilotoContratado(indice_pilotos_disponibles);
    EstablecerParametrosPilotoDisponiblePanelContratacion(indice_pilotos_disponibles);
    Utilidades::ActivarSonido(sonido_pulsacion_);
    MostrarPantallas(false, true, false);
}

void LogicaEscenaMenuContratacion::Desplazar(int paso) {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    const int n = NumeroPilotos();
    indice_pilotos_disponibles = ((indice_pilotos_disponibles + paso) % n + n) % n;
    ComprobarSiEsPilotoContratado(indice_pilotos_disponibles);
    EstablecerParametrosPilotoDisponiblePanelContratacion(indice_pilotos_disponibles);
}
void LogicaEscenaMenuContratacion::BotonDerechaPiloto() {
    Desplazar(1);
}
void LogicaEscenaMenuContratacion::BotonIzquierdaPiloto() {
    Desplazar(-1);
}

void LogicaEscenaMenuContratacion::CerrarMenuContratacion() {
    ActualizarGUiexperienciaDisponible();
    Utilidades::ActivarSonido(sonido_pulsacion_);
    MostrarPantallas(true, false, false);
}

void LogicaEscenaMenuContratacion::AbrirPanelValidacion() {
    if (DatosGenerales::GetDinero() < coste_contratacion_piloto) return;
    Utilidades::ActivarSonido(sonido_pulsacion_);
    if (indice_pilotos_disponibles >= 0 && indice_pilotos_disponibles < DatosPilotos::numero_pilotos_player)
        Poner(
            guitext_resumen_panel_validacion,
            DatosPilotos::array_nombres_pilotos_player[static_cast<std::size_t>(indice_pilotos_disponibles)] +
                "\n" + TextoJuego::titulo_coste_contratacion +
                FormatoDinero::Miles(coste_contratacion_piloto));
    Mostrar(gui_menu_contratacion, false);
    Mostrar(gui_panel_validacion, true);
}

void LogicaEscenaMenuContratacion::BotonAceptar() {
    // Checked again here too: a hire is never charged into debt.
    const int dinero = DatosGenerales::GetDinero();
    Utilidades::ActivarSonido(sonido_pulsacion_);
    MostrarPantallas(true, false, false);
    if (dinero < coste_contratacion_piloto ||
        indice_pilotos_disponibles == DatosPilotos::GetPilotoContratado())
        return;
    // The price and the contract land together.
    const bool contratado = CompraGuardada::Realizar([&] {
        DatosGenerales::SetDinero(EnteroSaturado::Sumar(dinero, -std::max(0, coste_contratacion_piloto)));
        DatosPilotos::SetPilotoContratado(indice_pilotos_disponibles);
        return true;
    });
    if (!contratado) return;
    if (script_hud_dinero_barra_superior) script_hud_dinero_barra_superior->ActualizarHUDDinero(true);
    DatosPilotos::ActualizarNombrePlayerActual();
    EstablecerParametrosPilotoActual();
    EstablecerParametrosPilotoActualPanelContratacion();
    ActualizarGUiexperienciaDisponible();
}

void LogicaEscenaMenuContratacion::BotonCancelar() {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    MostrarPantallas(true, false, false);
}
