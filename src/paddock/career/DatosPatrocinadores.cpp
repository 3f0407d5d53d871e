/*
 * Runs the sponsor slots: when offers appear, which sponsors are offered, what a contract pays and
 * how long it lasts. Each slot has a stored state, a wait before offers, a sponsor and a contract
 * countdown, while a single cycle counter shared by all slots decides how far the offers have
 * advanced. Amounts and durations come from constant tables read through Consultar by slot and
 * sponsor. FirmarPatrocinador ties these together by paying the advance and filling in the slot.
 */
#include "career/DatosPatrocinadores.h"

#include <algorithm>

#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"

namespace {
bool SlotValido(int s) {
    return s >= 0 && s < DatosPatrocinadores::numero_slots;
}
bool PatrocinadorValido(int p) {
    return p >= 0 && p < DatosPatrocinadores::numero_patrocinadores;
}
}  // namespace

// Damaged values read as their nearest valid ones (an unknown state as an empty slot), so a slot
// never waits for ever for a countdown that cannot reach 0.
int DatosPatrocinadores::GetEstadoSlot(int indice_slot) {
    int estado = ClavesCarrera::EstadoSlot.LeerEntero({indice_slot});
    return estado >= estado_vacio && estado <= estado_contratado ? estado : estado_vacio;
}
void DatosPatrocinadores::SetEstadoSlot(int indice_slot, int valor) {
    ClavesCarrera::EstadoSlot.Escribir(valor, {indice_slot});
}

int DatosPatrocinadores::GetContadorAparicionOfertasSlot(int indice_slot) {
    return std::clamp(ClavesCarrera::ContadorSlot.LeerEntero({indice_slot}), 0, espera_ofertas_maxima);
}
void DatosPatrocinadores::SetContadorAparicionOfertasSlot(int indice_slot, int valor) {
    ClavesCarrera::ContadorSlot.Escribir(valor, {indice_slot});
}

int DatosPatrocinadores::GetExpiracionContratoSlot(int indice_slot) {
    return std::max(0, ClavesCarrera::ExpiracionContratoSlot.LeerEntero({indice_slot}));
}
void DatosPatrocinadores::SetExpiracionContratoSlot(int indice_slot, int valor) {
    ClavesCarrera::ExpiracionContratoSlot.Escribir(valor, {indice_slot});
}

// Every stored value that is not a known sponsor becomes -1, so callers have a single "no sponsor"
// value to test for.
int DatosPatrocinadores::GetPatrocinadorActualSlot(int indice_slot) {
    int p = ClavesCarrera::PatrocinadorSlot.LeerEntero({indice_slot});
    return PatrocinadorValido(p) ? p : -1;
}
void DatosPatrocinadores::SetPatrocinadorActualSlot(int indice_slot, int indice_patrocinador) {
    ClavesCarrera::PatrocinadorSlot.Escribir(indice_patrocinador, {indice_slot});
}

int DatosPatrocinadores::GetReseteoCicloPatrocinadores() {
    return std::clamp(ClavesCarrera::ReseteoCicloPatrocinadores.LeerEntero(), 0, ciclo_patrocinadores_maximo);
}
void DatosPatrocinadores::SetReseteoCicloPatrocinadores(int v) {
    ClavesCarrera::ReseteoCicloPatrocinadores.Escribir(v);
}

// Each table holds one pointer per slot to that slot's row of sponsors, hence the dereference. An
// invalid slot or sponsor gives 0, so a missing sponsor adds no money and no contract time.
int DatosPatrocinadores::Consultar(const Tabla& tabla, int indice_slot, int indice_patrocinador) {
    if (!SlotValido(indice_slot) || !PatrocinadorValido(indice_patrocinador)) return 0;
    return (*tabla[indice_slot])[indice_patrocinador];
}

int DatosPatrocinadores::GetAdelanto(int s, int p) {
    return Consultar(tabla_adelantos, s, p);
}
int DatosPatrocinadores::GetRecompensasEtapa(int s, int p) {
    return Consultar(tabla_recompensas_etapa, s, p);
}
int DatosPatrocinadores::GetObjetivosPatrocinadores(int s, int p) {
    return Consultar(tabla_objetivos, s, p);
}
int DatosPatrocinadores::GetRecompensasObjetivoCumplido(int s, int p) {
    return Consultar(tabla_recompensas_objetivo_cumplido, s, p);
}
int DatosPatrocinadores::GetTiempoExpiracionContratoPatrocinador(int s, int p) {
    return Consultar(tabla_tiempos_contratos, s, p);
}

// Only empty slots count down, one step per call, and the count stops at 0. The state is not
// changed here: reaching 0 is what lets SlotPuedeMostrarOfertas accept the slot.
void DatosPatrocinadores::ActualizarTemporizadoresSlots() {
    for (int s = 0; s < numero_slots; ++s) {
        int contador = GetContadorAparicionOfertasSlot(s);
        if (GetEstadoSlot(s) == estado_vacio && contador > 0)
            SetContadorAparicionOfertasSlot(s, contador - 1);
    }
}

// The countdown stops at 0 but leaves the state and the sponsor in place, so an expired contract
// is recognised by its 0 and not by its state.
void DatosPatrocinadores::ActualizarExpiracionContratosSlots() {
    for (int s = 0; s < numero_slots; ++s) {
        int expiracion = GetExpiracionContratoSlot(s);
        if (GetEstadoSlot(s) == estado_contratado && expiracion > 0)
            SetExpiracionContratoSlot(s, expiracion - 1);
    }
}

// Acts only on a countdown already at 0; a contract with 3 left keeps its 3.
void DatosPatrocinadores::ResetearTiempoExpiracionContratoSlot(int indice_slot, int indice_patrocinador) {
    if (GetExpiracionContratoSlot(indice_slot) != 0) return;
    SetExpiracionContratoSlot(indice_slot,
                              GetTiempoExpiracionContratoPatrocinador(indice_slot, indice_patrocinador));
}

// Slots open in steps of three cycles: slot 0 from cycle 0, slot 1 from 3, slot 2 from 6. The
// slot's own wait must also be over.
bool DatosPatrocinadores::SlotPuedeMostrarOfertas(int indice_slot) {
    return GetContadorAparicionOfertasSlot(indice_slot) == 0 &&
           GetReseteoCicloPatrocinadores() >= 3 * indice_slot;
}

// The cycle is measured from the moment the slot opens. For slot 2 at cycle 30 that is 30 - 6 =
// 24, above 20, so the offers start at sponsor 1. Returns -1 when the slot cannot show offers.
int DatosPatrocinadores::PrimerPatrocinadorOfertado(int indice_slot) {
    if (!SlotPuedeMostrarOfertas(indice_slot)) return -1;
    int adelanto = GetReseteoCicloPatrocinadores() - 3 * indice_slot;
    // Tested from the highest limit down, since 101 also passes every lower test. The limits are
    // exclusive: 20 still gives sponsor 0 and 21 gives 1.
    if (adelanto > 100) return 4;
    if (adelanto > 80) return 3;
    if (adelanto > 40) return 2;
    if (adelanto > 20) return 1;
    return 0;
}

// Counts slots, not sponsors. Slots under contract are left out even when their wait is over.
int DatosPatrocinadores::ComprobarOfertasDisponibles() {
    int disponibles = 0;
    for (int s = 0; s < numero_slots; ++s) {
        int estado = GetEstadoSlot(s);
        if ((estado == estado_vacio || estado == estado_ofertas) && SlotPuedeMostrarOfertas(s)) ++disponibles;
    }
    return disponibles;
}

// Going past the maximum starts again at 0, which closes the slots above 0 until the cycle reaches
// their opening value again.
void DatosPatrocinadores::AvanzarCicloPatrocinadores() {
    int ciclo = EnteroSaturado::Sumar(GetReseteoCicloPatrocinadores(), 1);
    SetReseteoCicloPatrocinadores(ciclo > ciclo_patrocinadores_maximo ? 0 : ciclo);
}

// Pays for each slot with a valid sponsor without looking at its state or countdown. A retirement
// pays nothing.
int DatosPatrocinadores::DineroEtapaPatrocinadores(bool abandono) {
    if (abandono) return 0;
    int dinero = 0;
    for (int s = 0; s < numero_slots; ++s)
        if (int p = GetPatrocinadorActualSlot(s); p != -1)
            dinero = EnteroSaturado::Sumar(dinero, GetRecompensasEtapa(s, p));
    return dinero;
}

int DatosPatrocinadores::DineroObjetivoPatrocinadores(int posicion_player, bool abandono) {
    if (abandono) return 0;
    int dinero = 0;
    for (int s = 0; s < numero_slots; ++s) {
        int p = GetPatrocinadorActualSlot(s);
        // The position counts from 0 and the objective from 1: position 2 is third place and meets
        // an objective of 3 or more.
        if (p != -1 && posicion_player + 1 <= GetObjetivosPatrocinadores(s, p))
            dinero = EnteroSaturado::Sumar(dinero, GetRecompensasObjetivoCumplido(s, p));
    }
    return dinero;
}

// The slot is not a parameter: indice_slot_activo must be set beforehand. Every call adds the
// advance to the money, so call it once per signing.
void DatosPatrocinadores::FirmarPatrocinador(int indice_patrocinador) {
    int s = indice_slot_activo;
    DatosGenerales::SetDinero(
        EnteroSaturado::Sumar(DatosGenerales::GetDinero(), GetAdelanto(s, indice_patrocinador)));
    SetPatrocinadorActualSlot(s, indice_patrocinador);
    SetEstadoSlot(s, estado_contratado);
    // Sets the full duration outright, whereas ResetearTiempoExpiracionContratoSlot would keep any
    // time left in the slot.
    SetExpiracionContratoSlot(s, GetTiempoExpiracionContratoPatrocinador(s, indice_patrocinador));
}
