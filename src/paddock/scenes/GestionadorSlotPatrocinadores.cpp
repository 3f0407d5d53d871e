#include "scenes/GestionadorSlotPatrocinadores.h"

#include "career/DatosPatrocinadores.h"
#include "platform/Engine.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "texts/TextoJuego.h"

using D = DatosPatrocinadores;

namespace {
constexpr const char* kSinValor = "----";
void Poner(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
bool SlotPorCarrera(int s) {
    return s < 3;
}
}  // namespace

void GestionadorSlotPatrocinadores::Start() {
    ComprobarFinContrato();
    ComprobarOfertasDisponiblesSlot();
    ComprobarEstadosSlot();
    EstablecerHUDPatrocinador();
}

void GestionadorSlotPatrocinadores::ComprobarFinContrato() {
    const int s = indice_slot;
    if (D::GetEstadoSlot(s) != D::estado_contratado || D::GetExpiracionContratoSlot(s) != 0) return;
    // The slot's four keys change together or not at all; unsaved, the contract ends next time.
    const bool terminado = CompraGuardada::Realizar([s] {
        D::SetContadorAparicionOfertasSlot(
            s, engine::Engine::Get().random().Int(D::espera_ofertas_minima, D::espera_ofertas_maxima));
        D::ResetearTiempoExpiracionContratoSlot(s, D::GetPatrocinadorActualSlot(s));
        D::SetEstadoSlot(s, D::estado_vacio);
        D::SetPatrocinadorActualSlot(s, -1);
        return true;
    });
    if (terminado) MostrarModo(D::estado_vacio);
}

void GestionadorSlotPatrocinadores::ComprobarOfertasDisponiblesSlot() {
    const int primero = D::PrimerPatrocinadorOfertado(indice_slot);
    condicion_oferta_patrocinadores = primero >= 0;
    indice_oferta_disponible_0 = condicion_oferta_patrocinadores ? primero : -1;
    indice_oferta_disponible_1 = condicion_oferta_patrocinadores ? primero + 1 : -1;
}

void GestionadorSlotPatrocinadores::ComprobarEstadosSlot() {
    int estado = D::GetEstadoSlot(indice_slot);
    if (estado == D::estado_vacio && condicion_oferta_patrocinadores) {
        D::SetEstadoSlot(indice_slot, D::estado_ofertas);
        estado = D::estado_ofertas;
    }
    // A slot left showing offers that the cycle no longer gives (it wrapped) shows as empty
    // until it does again: there is nothing to sign.
    if (estado == D::estado_ofertas && !condicion_oferta_patrocinadores) estado = D::estado_vacio;
    MostrarModo(estado);
}

void GestionadorSlotPatrocinadores::MostrarModo(int modo) const {
    if (modo != D::estado_ofertas && modo != D::estado_contratado) modo = D::estado_vacio;
    if (hud_slot_modo_0_vacio) hud_slot_modo_0_vacio->SetActive(modo == D::estado_vacio);
    if (hud_slot_modo_1_ofertas_disponibles)
        hud_slot_modo_1_ofertas_disponibles->SetActive(modo == D::estado_ofertas);
    if (hud_slot_modo_2_patrocinador_contratado)
        hud_slot_modo_2_patrocinador_contratado->SetActive(modo == D::estado_contratado);
}

GestionadorSlotPatrocinadores::Valores GestionadorSlotPatrocinadores::ValoresPatrocinador(int p) const {
    const int s = indice_slot;
    Valores v;
    v.adelanto = FormatoDinero::Miles(D::GetAdelanto(s, p));
    if (SlotPorCarrera(s)) {
        v.pago_por_carrera = FormatoDinero::Miles(D::GetRecompensasEtapa(s, p));
        v.posicion_objetivo = v.prima = kSinValor;
    } else {
        v.pago_por_carrera = kSinValor;
        v.posicion_objetivo =
            std::to_string(D::GetObjetivosPatrocinadores(s, p)) + "º " + TextoJuego::posicion_x_o_superior;
        v.prima = FormatoDinero::Miles(D::GetRecompensasObjetivoCumplido(s, p));
    }
    return v;
}

void GestionadorSlotPatrocinadores::EstablecerHUDPatrocinador() {
    const int p = D::GetPatrocinadorActualSlot(indice_slot);
    indice_patrocinador_actual_slot = p;
    if (p != -1 && guitexture_icono_patrocinador &&
        p < static_cast<int>(array_texturas_iconos_patrocinadores.size()))
        guitexture_icono_patrocinador->sprite =
            array_texturas_iconos_patrocinadores[static_cast<std::size_t>(p)];
    Poner(guitext_titulo_adelanto, TextoJuego::adelanto);
    Poner(guitext_titulo_pagos_por_carrera, TextoJuego::pago_por_carrera);
    Poner(guitext_titulo_posicion_objetivo, TextoJuego::posicion_objetivo);
    Poner(guitext_titulo_prima, TextoJuego::prima_por_objetivo);
    Poner(guitext_boton_ver_ofertas, TextoJuego::boton_ver_ofertas);
    Poner(guitext_sin_ofertas, TextoJuego::sin_ofertas);
    if (p == -1) return;
    const Valores v = ValoresPatrocinador(p);
    Poner(guitext_valor_adelanto, v.adelanto);
    Poner(guitext_valor_pagos_por_carrera, v.pago_por_carrera);
    Poner(guitext_valor_posicion_objetivo, v.posicion_objetivo);
    Poner(guitext_valor_prima, v.prima);
    Poner(guitext_expiracion_contrato, TextoJuego::expira_en + " " +
                                           std::to_string(D::GetExpiracionContratoSlot(indice_slot)) + " " +
                                           TextoJuego::carreras);
}

int GestionadorSlotPatrocinadores::GetOfertasDisponibles(int indice_oferta) const {
    return indice_oferta != 0 ? indice_oferta_disponible_1 : indice_oferta_disponible_0;
}

void GestionadorSlotPatrocinadores::BotonVerOfertas() {
    if (!condicion_oferta_patrocinadores) return;
    EstablecerHUOfertasDisponibles(indice_oferta_disponible_0, indice_oferta_disponible_1);
    if (paneles_ofertas_disponibles) paneles_ofertas_disponibles->SetActive(true);
    D::indice_slot_activo = indice_slot;
}

void GestionadorSlotPatrocinadores::EstablecerHUOfertasDisponibles(int indice_oferta_0, int indice_oferta_1) {
    Poner(guitext_titulo_panel, SlotPorCarrera(indice_slot) ? TextoJuego::patrocinadores_por_carrera
                                                            : TextoJuego::patrocinadores_por_objetivo);
    const std::array<int, 2> ofertas = {indice_oferta_0, indice_oferta_1};
    for (std::size_t k = 0; k < 2; ++k) {
        const int o = ofertas[k];
        if (guitexture_oferta_icono_patrocinador[k] && o >= 0 &&
            o < static_cast<int>(array_texturas_iconos_patrocinadores.size()))
            guitexture_oferta_icono_patrocinador[k]->sprite =
                array_texturas_iconos_patrocinadores[static_cast<std::size_t>(o)];
        Poner(guitext_oferta_titulo_adelanto[k], TextoJuego::adelanto);
        Poner(guitext_oferta_titulo_pagos_por_carrera[k], TextoJuego::pago_por_carrera);
        Poner(guitext_oferta_titulo_posicion_objetivo[k], TextoJuego::posicion_objetivo);
        Poner(guitext_oferta_titulo_prima[k], TextoJuego::prima_por_objetivo);
        Poner(guitext_oferta_boton_contratar[k], TextoJuego::boton_contratar);
        const Valores v = ValoresPatrocinador(o);
        Poner(guitext_oferta_valor_adelanto[k], v.adelanto);
        Poner(guitext_oferta_valor_pagos_por_carrera[k], v.pago_por_carrera);
        Poner(guitext_oferta_valor_posicion_objetivo[k], v.posicion_objetivo);
        Poner(guitext_oferta_valor_prima[k], v.prima);
        std::string duracion = TextoJuego::duracion_contrato;
        duracion += " " + std::to_string(D::GetTiempoExpiracionContratoPatrocinador(indice_slot, o)) + " ";
        duracion += TextoJuego::carreras;
        Poner(guitext_oferta_expiracion_contrato[k], duracion);
    }
}
