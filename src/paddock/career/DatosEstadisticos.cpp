/*
 * Keeps each car's career statistics and achievement flags as preference keys indexed by car, and
 * turns the speed record of this run into the value to store. The getters and setters are thin
 * wrappers: integer counts are floored at 0 on reading, while setters pass on what they are given.
 * The speed record takes another path: velocidad_record_player lives in memory,
 * ValorRecordVelocidad compares it with the thresholds and the achievement flags, and
 * ComprobarRecordVelocidad writes the result.
 */
#include "career/DatosEstadisticos.h"

#include <algorithm>

#include "career/ClavesCarrera.h"

namespace {
// Counts never go below 0: a damaged negative one reads as 0, so it cannot hold an achievement
// back by any number of races.
int Contador(const ClaveGuardada& clave, int indice_coche) {
    // Only the value returned is corrected: a stored -3 reads as 0, but the key keeps -3 until a
    // setter writes it.
    return std::max(0, clave.LeerEntero({indice_coche}));
}
}  // namespace

bool DatosEstadisticos::GetLogrosDesbloqueados(int indice, int indice_coche) {
    return ClavesCarrera::LogroDesbloqueadoCoche.LeerEntero({indice, indice_coche}) != 0;
}
// Works one way: it writes 1 and takes no value, so this class offers no call that locks an
// achievement again.
void DatosEstadisticos::SetLogrosDesbloqueados(int indice, int indice_coche) {
    ClavesCarrera::LogroDesbloqueadoCoche.Escribir(1, {indice, indice_coche});
}

int DatosEstadisticos::GetCampeonatosGanados(int indice_coche) {
    return Contador(ClavesCarrera::CampeonatosGanadosCoche, indice_coche);
}
void DatosEstadisticos::SetCampeonatosGanados(int c, int indice_coche) {
    ClavesCarrera::CampeonatosGanadosCoche.Escribir(c, {indice_coche});
}

// A real number, read without the floor at 0 that Contador gives the integer counts.
float DatosEstadisticos::GetMillasRealizadas(int indice_coche) {
    return ClavesCarrera::MillasRealizadasCoche.LeerReal({indice_coche});
}
void DatosEstadisticos::SetMillasRealizadas(float k, int indice_coche) {
    ClavesCarrera::MillasRealizadasCoche.Escribir(k, {indice_coche});
}

int DatosEstadisticos::GetCarrerasGanadasTotales(int indice_coche) {
    return Contador(ClavesCarrera::CarrerasGanadasTotalesCoche, indice_coche);
}
void DatosEstadisticos::SetCarrerasGanadasTotales(int c, int indice_coche) {
    ClavesCarrera::CarrerasGanadasTotalesCoche.Escribir(c, {indice_coche});
}

int DatosEstadisticos::GetCarrerasGanadasCampeonato(int indice_coche) {
    return Contador(ClavesCarrera::CarrerasGanadasCampeonatoCoche, indice_coche);
}
void DatosEstadisticos::SetCarrerasGanadasCampeonato(int c, int indice_coche) {
    ClavesCarrera::CarrerasGanadasCampeonatoCoche.Escribir(c, {indice_coche});
}

int DatosEstadisticos::GetVelocidadMaximaconseguida(int indice_coche) {
    return Contador(ClavesCarrera::VelocidadMaximaConseguidaCoche, indice_coche);
}
void DatosEstadisticos::SetVelocidadMaximaconseguida(int v, int indice_coche) {
    ClavesCarrera::VelocidadMaximaConseguidaCoche.Escribir(v, {indice_coche});
}

int DatosEstadisticos::GetCarrerasTotalesJuego(int indice_coche) {
    return Contador(ClavesCarrera::CarrerasTotalesJuegoCoche, indice_coche);
}
void DatosEstadisticos::SetCarrerasTotalesJuego(int i, int indice_coche) {
    ClavesCarrera::CarrerasTotalesJuegoCoche.Escribir(i, {indice_coche});
}

// A record of 235 with achievement 22 still locked gives 231, which passes 230 and every lower
// threshold but not 250. If 22 is already unlocked and 21 is not, the same record gives 221.
int DatosEstadisticos::ValorRecordVelocidad(float velocidad_record, int indice_coche) {
    // Strict comparison: a record of exactly 230 does not pass the 230 entry and goes on to the
    // 220 one.
    for (const UmbralVelocidad& u : umbrales_velocidad)
        if (velocidad_record > static_cast<float>(u.umbral) && !GetLogrosDesbloqueados(u.logro, indice_coche))
            return u.umbral + 1;
    return 0;
}

// A result of 0 means nothing new to unlock, so the stored speed is left as it is.
void DatosEstadisticos::ComprobarRecordVelocidad(int indice_coche) {
    if (int valor = ValorRecordVelocidad(velocidad_record_player, indice_coche); valor > 0)
        SetVelocidadMaximaconseguida(valor, indice_coche);
}
